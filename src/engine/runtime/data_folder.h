#pragma once

#include <filesystem>
#include <string>

namespace kesto {

// The folder that a run stores everything in, held so that no other process uses it meanwhile.
class DataFolder {
 public:
  // Makes the folder if need be. Throws FatalError when it cannot be used or is held already.
  explicit DataFolder(std::filesystem::path path);
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  // The id of the device that this folder stands for, made at first use.
  std::string DeviceId() const;

 private:
  std::filesystem::path _path;
  int _lock = -1;
};

}  // namespace kesto
