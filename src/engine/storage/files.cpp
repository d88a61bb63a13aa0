/*
 * Reads whole files up to a size limit, replaces files by writing a temporary one beside them, and
 * renames damaged ones out of the way. Descriptor closes its file on leaving the scope, so an
 * exception thrown midway leaves no file open.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace kesto {
namespace {

class Descriptor {
 public:
  Descriptor(const std::filesystem::path& file, int flags)
      : _number(open(file.c_str(), flags | O_CLOEXEC, 0600)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (_number >= 0) close(_number);
  }
  int Number() const { return _number; }

 private:
  int _number;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file, size_t limit) {
  const Descriptor input(file, O_RDONLY);
  std::string content;
  for (char buffer[16384];;) {
    // If the file could not be opened, the number is -1 and read fails, so both cases end in the
    // same empty answer.
    const ssize_t count = read(input.Number(), buffer, sizeof buffer);
    if (count < 0) return std::nullopt;
    if (count == 0) return content;
    // Checked before appending: content of exactly `limit` bytes passes and one more throws.
    if (content.size() + count > limit) {
      throw FileTooLarge(limit % (1 << 20)
                             ? fmt::format("{} is larger than {} bytes", file.string(), limit)
                             : fmt::format("{} is larger than {} MiB", file.string(), limit >> 20));
    }
    content.append(buffer, count);
  }
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
  const auto require = [&](bool succeeded) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "Cannot write " + file.string());
  };
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path temporary = file.string() + ".tmp";
  try {
    const Descriptor output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    require(output.Number() >= 0);
    while (!content.empty()) {
      // write may take less than it was given, so the rest is offered again.
      const ssize_t count = write(output.Number(), content.data(), content.size());
      require(count > 0);
      content.remove_prefix(count);
    }
    // The data must be on the disk before the rename, or a crash could leave the final name with
    // incomplete content.
    require(fdatasync(output.Number()) == 0);
    std::filesystem::rename(temporary, file);
  } catch (const std::system_error&) {
    // On a full disk, what was written of it would hold the last of the room that the other files need.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
  std::filesystem::path aside = file.string() + ".corrupt";
  for (int n = 1; std::filesystem::exists(aside); ++n)
    aside = file.string() + ".corrupt." + std::to_string(n);
  std::filesystem::rename(file, aside);
  return aside;
}

}  // namespace kesto
