#include "engine/base/room_keeping_file_sink.h"

#include <system_error>

namespace kesto {
namespace {

// A look at the disk costs a call to the system; a frame's lines rarely reach this.
constexpr size_t kBytesBetweenLooks = 16 << 10;

}  // namespace

RoomKeepingFileSink::RoomKeepingFileSink(const std::filesystem::path& file, size_t maxFileBytes,
                                         size_t oldFilesKept)
    : _file(file.string(), maxFileBytes, oldFilesKept), _folder(file.parent_path()) {
  HasRoom(kBytesBetweenLooks);
}

void RoomKeepingFileSink::log(const spdlog::details::log_msg& message) {
  if (HasRoom(message.payload.size()) || message.level >= spdlog::level::err) _file.log(message);
}

bool RoomKeepingFileSink::HasRoom(size_t bytes) {
  const std::lock_guard lock(_mutex);
  _bytesSinceLook += bytes;
  if (_bytesSinceLook >= kBytesBetweenLooks) {
    _bytesSinceLook = 0;
    std::error_code unknown;
    const std::filesystem::space_info space = std::filesystem::space(_folder, unknown);
    _hasRoom = unknown || space.available >= kRoomKeptBytes;
  }
  return _hasRoom;
}

}  // namespace kesto
