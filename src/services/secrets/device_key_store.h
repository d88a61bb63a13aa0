#pragma once

#include <filesystem>

#include "services/secrets/protected_store.h"

namespace kesto {

// Authenticated encryption under a key that is made at first use and kept in a file only the user can read.
class DeviceKeyStore final : public IProtectedStore {
 public:
  explicit DeviceKeyStore(std::filesystem::path keyFile) : _keyFile(std::move(keyFile)) {}

  std::string Protect(std::string_view secret) override;
  std::optional<std::string> Unprotect(std::string_view text) override;

 private:
  const unsigned char* Key();

  std::filesystem::path _keyFile;
  std::string _key;
};

}  // namespace kesto
