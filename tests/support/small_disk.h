#pragma once

#include <cstdint>
#include <memory>

namespace kesto::test {

// While it lives, every SQLite database that is opened shares one disk of limited room, counted in the
// bytes by which its files grow: a write that needs more room fails as it does on a full disk, while a file
// can be written again where it already reaches. Make it before the databases are opened and close them
// before it goes. Any thread may use the databases.
class SmallDisk {
 public:
  SmallDisk();
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // From now on, the files may grow by this many bytes in all.
  void LeaveFree(int64_t bytes);

 private:
  struct Shim;
  std::unique_ptr<Shim> _shim;
};

}  // namespace kesto::test
