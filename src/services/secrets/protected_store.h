#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kesto {

// Turns a secret into text that is safe to store, and that only this device can turn back. Main thread only.
class IProtectedStore {
 public:
  virtual ~IProtectedStore() = default;

  virtual std::string Protect(std::string_view secret) = 0;
  // Nothing for a text that was not protected on this device, or that has been changed.
  virtual std::optional<std::string> Unprotect(std::string_view text) = 0;
};

}  // namespace kesto
