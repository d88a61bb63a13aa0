/*
 * Wraps libsodium's random bytes, hashing and hexadecimal conversion in functions on strings that
 * hold raw bytes.
 */
#include "services/secrets/crypto.h"

#include <sodium.h>

#include "engine/base/errors.h"

namespace kesto {

void InitializeSodium() {
  // Runs once, even when threads race to it, and remembers the outcome. A negative result is
  // failure; 1 only means that the library was already started.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw FatalError("The cryptography library cannot start");
}

std::string RandomBytes(size_t count) {
  InitializeSodium();
  std::string bytes(count, '\0');
  randombytes_buf(bytes.data(), count);
  return bytes;
}

std::string RandomToken() { return ToHex(RandomBytes(16)); }

std::string HashText(std::string_view text) {
  InitializeSodium();
  std::string digest(crypto_generichash_BYTES, '\0');
  crypto_generichash(WritableBytesOf(digest), digest.size(), BytesOf(text), text.size(), nullptr, 0);
  return ToHex(digest);
}

std::string ToHex(std::string_view bytes) {
  std::string text(2 * bytes.size(), '\0');
  // The library also writes a closing null, for which a string has room past its end: 16 bytes
  // make 32 digits and need 33.
  sodium_bin2hex(text.data(), text.size() + 1, BytesOf(bytes), bytes.size());
  return text;
}

std::string FromHex(std::string_view text) {
  std::string bytes(text.size() / 2, '\0');
  // Without a pointer for the end of parsing, the library fails unless it has consumed the whole
  // text, so an odd digit left over is an error.
  const int failed = sodium_hex2bin(WritableBytesOf(bytes), bytes.size(), text.data(), text.size(), nullptr,
                                    nullptr, nullptr);
  return failed ? std::string() : bytes;
}

}  // namespace kesto
