/*
 * Encrypts short secrets with libsodium's secretbox under a key kept in a file. Protect writes a
 * prefix and then, in hexadecimal, the nonce and the box; Unprotect takes the same layout apart
 * and answers nothing as soon as a part does not fit. Both get the key from Key, which loads or
 * makes it once and then keeps it in memory.
 */
#include "services/secrets/device_key_store.h"

#include <sodium.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "services/secrets/crypto.h"

namespace kesto {
namespace {

// The nonce and the box follow, in hexadecimal.
constexpr std::string_view kPrefix = "secretbox:";
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES, kMacSize = crypto_secretbox_MACBYTES;

}  // namespace

std::string DeviceKeyStore::Protect(std::string_view secret) {
  // Fresh for each call, as a nonce must not be used twice under one key. The same secret thus
  // gives a different text each time.
  const std::string nonce = RandomBytes(kNonceSize);
  // The box is longer than the secret by the authentication tag: 10 bytes make a box of 26, and
  // with the nonce of 24 a text of 100 digits after the prefix.
  std::string box(kMacSize + secret.size(), '\0');
  crypto_secretbox_easy(WritableBytesOf(box), BytesOf(secret), secret.size(), BytesOf(nonce), Key());
  return std::string(kPrefix) + ToHex(nonce + box);
}

std::optional<std::string> DeviceKeyStore::Unprotect(std::string_view text) {
  if (!text.starts_with(kPrefix)) return std::nullopt;
  const std::string bytes = FromHex(text.substr(kPrefix.size()));
  // Also catches text that is not hexadecimal, which comes back empty. Without this the
  // subtraction below could wrap around to a huge size.
  if (bytes.size() < kNonceSize + kMacSize) return std::nullopt;

  const std::string_view box = std::string_view(bytes).substr(kNonceSize);
  std::string secret(box.size() - kMacSize, '\0');
  // Not zero when the tag does not match, as with another key or a changed text. The nonce is read
  // from the front of the bytes.
  if (crypto_secretbox_open_easy(WritableBytesOf(secret), BytesOf(box), box.size(), BytesOf(bytes), Key())) {
    return std::nullopt;
  }
  return secret;
}

const unsigned char* DeviceKeyStore::Key() {
  if (!_key.empty()) return BytesOf(_key);
  InitializeSodium();
  std::string key = ReadFile(_keyFile).value_or("");
  // A missing file reads as empty and ends up here too. Whatever was protected under a lost key
  // can no longer be read.
  if (key.size() != crypto_secretbox_KEYBYTES) {
    if (std::filesystem::exists(_keyFile)) {
      Log::Error("The device key is damaged and was moved to {}", MoveAside(_keyFile).string());
    }
    key = RandomBytes(crypto_secretbox_KEYBYTES);
    WriteFileAtomically(_keyFile, key);
  }
  // Kept only once it is on file, so that no secret is protected under a key that failed to be
  // saved.
  _key = std::move(key);
  return BytesOf(_key);
}

}  // namespace kesto
