#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kesto {

// Its message names the file and the limit.
struct FileTooLarge : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Far above any file that the game reads.
inline constexpr size_t kMaxFileBytes = size_t{64} << 20;

// Nothing when the file cannot be read. Throws FileTooLarge past `limit` bytes, so that a device or a pipe
// that never ends costs no more than that.
std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t limit = kMaxFileBytes);

// Writes a temporary file that only the user can read and renames it, so that a crash leaves the old
// content or the new. Makes missing folders. Throws std::system_error, and leaves no temporary file then.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// Renames a damaged file to the first free of NAME.corrupt, NAME.corrupt.1, ... and answers that name.
// Throws std::system_error.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace kesto
