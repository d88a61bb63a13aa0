#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kesto {

// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Writes a temporary file that only the user can read and renames it, so that a crash leaves the old
// content or the new. Makes missing folders. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// Renames a damaged file to the first free of NAME.corrupt, NAME.corrupt.1, ... and answers that name.
// Throws std::system_error.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace kesto
