// Small wrappers of libsodium. Any thread may call them.
#pragma once

#include <string>
#include <string_view>

namespace kesto {

// From the system's entropy, not from the run's seed.
std::string RandomBytes(size_t count);
// 128 random bits as hexadecimal text.
std::string RandomToken();
// A 256-bit digest as hexadecimal text.
std::string HashText(std::string_view text);
std::string ToHex(std::string_view bytes);
// Empty when the text is not hexadecimal.
std::string FromHex(std::string_view text);

// A text's memory as the C libraries want it.
inline const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
inline unsigned char* WritableBytesOf(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

// Before any other use of libsodium.
void InitializeSodium();

}  // namespace kesto
