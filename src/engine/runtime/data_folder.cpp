/*
 * Holds an exclusive lock on a file in the data folder for as long as the object lives, and keeps
 * the device's id in a second file there.
 */
#include "engine/runtime/data_folder.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/errors.h"
#include "engine/base/text.h"
#include "engine/storage/files.h"

namespace kesto {

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
  std::error_code error;
  std::filesystem::create_directories(_path, error);
  if (!error) _lock = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // When the folder could not be made, the descriptor is still -1, so both failures end here.
  if (_lock < 0) {
    throw FatalError(fmt::format("Cannot use the data folder {}: {}", _path.string(),
                                 error ? error.message() : std::strerror(errno)));
  }
  // The system drops the lock with the descriptor, even after a crash, so a leftover lock file
  // blocks nobody.
  if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when the constructor throws.
    close(_lock);
    throw FatalError(fmt::format("The data folder {} is in use by another process", _path.string()));
  }
}

DataFolder::~DataFolder() { close(_lock); }

std::string DataFolder::DeviceId() const {
  const std::filesystem::path file = _path / "device-id";
  std::string id(Trim(ReadFile(file).value_or("")));
  // A missing or blank file gets a new id, and so does one with any other character, such as a
  // capital letter.
  if (id.empty() || id.find_first_not_of("0123456789abcdef-") != std::string::npos) {
    id = NewGuid();
    WriteFileAtomically(file, id);
  }
  return id;
}

}  // namespace kesto
