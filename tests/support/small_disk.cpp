/*
 * Makes SQLite meet a full disk, by a file system that stands in front of the default one. Shim
 * opens files through the real system and puts a File record before each; writes and truncations
 * then pass through kMethods, which keep the Room's books, while other file calls are forwarded. A
 * write that would outgrow the capacity returns SQLITE_FULL and never reaches the real file.
 * LeaveFree may be called while files are open, as the Room locks itself.
 */
#include "support/small_disk.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

namespace kesto::test {
namespace {

// The room of the disk, shared by the files of every connection.
class Room {
 public:
  // The limit counts from what is used now: with 4096 bytes in use, LeaveFree(1000) sets the
  // capacity to 5096.
  void LeaveFree(int64_t bytes) {
    const std::lock_guard lock(_mutex);
    _capacity = _used + bytes;
  }

  // Whether the file may reach `size` bytes; counts the growth when it may.
  bool Reach(const std::string& file, int64_t size) {
    const std::lock_guard lock(_mutex);
    int64_t& known = _sizes[file];
    if (size <= known) return true;
    // Only growth costs room. A 4096-byte file written to 12288 needs 8192 more; a refusal changes
    // nothing, so a smaller write may still fit.
    if (_used + size - known > _capacity) return false;
    _used += size - known;
    known = size;
    return true;
  }

  // Sets the size without asking for room, since the real file already has it. Opening an
  // unchanged file twice adds nothing the second time, and shrinking gives bytes back.
  void Resize(const std::string& file, int64_t size) {
    const std::lock_guard lock(_mutex);
    int64_t& known = _sizes[file];
    _used += size - known;
    known = size;
  }

  void Forget(const std::string& file) { Resize(file, 0); }

 private:
  std::mutex _mutex;
  std::map<std::string, int64_t> _sizes;
  int64_t _used = 0, _capacity = INT64_MAX;
};

// Lies at the start of the memory that SQLite gives for a file; the real file follows it.
struct File {
  // Must stay first: SQLite's file pointer is cast to File and back.
  sqlite3_file base;
  Room* room;
  std::string* path;  // Empty for a file without a name, which is not counted.

  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
  static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
  static sqlite3_file* RealOf(sqlite3_file* file) { return Of(file).Real(); }
};

// Calls the same method on the real file. Naming the argument types in the table below yields
// plain functions with the signatures SQLite expects.
template <auto Method, class... Arguments>
int Forward(sqlite3_file* file, Arguments... arguments) {
  sqlite3_file* real = File::RealOf(file);
  return (real->pMethods->*Method)(real, arguments...);
}

int Close(sqlite3_file* file) {
  const int result = Forward<&sqlite3_io_methods::xClose>(file);
  // SQLite frees the record's memory but knows nothing of this string. The room goes on counting
  // the file's size after the close.
  delete File::Of(file).path;
  return result;
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  File& shim = File::Of(file);
  // The end of the write, offset plus count, is the size the file must reach.
  if (!shim.path->empty() && !shim.room->Reach(*shim.path, offset + count)) return SQLITE_FULL;
  return Forward<&sqlite3_io_methods::xWrite>(file, bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  const int result = Forward<&sqlite3_io_methods::xTruncate>(file, size);
  File& shim = File::Of(file);
  if (result == SQLITE_OK && !shim.path->empty()) shim.room->Resize(*shim.path, size);
  return result;
}

// Returns nothing, so Forward, which returns an int, does not fit.
void ShmBarrier(sqlite3_file* file) {
  sqlite3_file* real = File::RealOf(file);
  real->pMethods->xShmBarrier(real);
}

const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Forward<&sqlite3_io_methods::xSync, int>,
    .xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>,
    .xLock = Forward<&sqlite3_io_methods::xLock, int>,
    .xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>,
    .xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>,
    .xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>,
    .xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>,
    .xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>,
    .xShmMap = Forward<&sqlite3_io_methods::xShmMap, int, int, int, void volatile**>,
    .xShmLock = Forward<&sqlite3_io_methods::xShmLock, int, int, int>,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = Forward<&sqlite3_io_methods::xShmUnmap, int>,
    .xFetch = Forward<&sqlite3_io_methods::xFetch, sqlite3_int64, int, void**>,
    .xUnfetch = Forward<&sqlite3_io_methods::xUnfetch, sqlite3_int64, void*>,
};

}  // namespace

struct SmallDisk::Shim {
  Room room;
  // Looked up before the shim is registered; afterwards the default would be the shim itself and
  // calls would go round in circles.
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  sqlite3_vfs vfs{};

  static Shim& Of(sqlite3_vfs* vfs) { return *static_cast<Shim*>(vfs->pAppData); }

  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    Shim& shim = Of(vfs);
    File& opened = File::Of(file);
    // While this is null, SQLite does not call xClose on a file that failed to open.
    opened.base.pMethods = nullptr;
    const int result = shim.real->xOpen(shim.real, name, opened.Real(), flags, outFlags);
    if (result != SQLITE_OK) return result;
    opened.base.pMethods = &kMethods;
    opened.room = &shim.room;
    opened.path = new std::string(name ? name : "");
    sqlite3_int64 size = 0;
    if (name && opened.Real()->pMethods->xFileSize(opened.Real(), &size) == SQLITE_OK)
      shim.room.Resize(name, size);
    return SQLITE_OK;
  }

  static int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    Shim& shim = Of(vfs);
    const int result = shim.real->xDelete(shim.real, name, syncFolder);
    if (result == SQLITE_OK) shim.room.Forget(name);
    return result;
  }

  static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* answer) {
    return Of(vfs).real->xAccess(Of(vfs).real, name, flags, answer);
  }
  static int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return Of(vfs).real->xFullPathname(Of(vfs).real, name, size, out);
  }
  static int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return Of(vfs).real->xRandomness(Of(vfs).real, size, out);
  }
  static int Sleep(sqlite3_vfs* vfs, int microseconds) {
    return Of(vfs).real->xSleep(Of(vfs).real, microseconds);
  }
  static int CurrentTime(sqlite3_vfs* vfs, double* now) {
    return Of(vfs).real->xCurrentTime(Of(vfs).real, now);
  }
  static int LastError(sqlite3_vfs* vfs, int size, char* out) {
    return Of(vfs).real->xGetLastError(Of(vfs).real, size, out);
  }
  static int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
    return Of(vfs).real->xCurrentTimeInt64(Of(vfs).real, now);
  }

  Shim() {
    if (!real || real->iVersion < 2) throw std::logic_error("SQLite has no file system to stand on");
    // SQLite allots szOsFile bytes per file, enough for the File record and the real file behind
    // it.
    vfs = {.iVersion = 2,
           .szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile,
           .mxPathname = real->mxPathname,
           .zName = "small-disk",
           .pAppData = this,
           .xOpen = Open,
           .xDelete = Delete,
           .xAccess = Access,
           .xFullPathname = FullPathname,
           .xRandomness = Randomness,
           .xSleep = Sleep,
           .xCurrentTime = CurrentTime,
           .xGetLastError = LastError,
           .xCurrentTimeInt64 = CurrentTimeInt64};
  }
};

// The 1 makes it the default, so connections that name no file system use it. Close them before
// this object goes, as their files point into the shim's room.
SmallDisk::SmallDisk() : _shim(std::make_unique<Shim>()) { sqlite3_vfs_register(&_shim->vfs, 1); }

SmallDisk::~SmallDisk() { sqlite3_vfs_unregister(&_shim->vfs); }

void SmallDisk::LeaveFree(int64_t bytes) { _shim->room.LeaveFree(bytes); }

}  // namespace kesto::test
