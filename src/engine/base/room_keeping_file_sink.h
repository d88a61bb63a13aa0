#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>

#include <spdlog/sinks/rotating_file_sink.h>

namespace kesto {

// A rotated file of lines that, on a nearly full disk, takes only the lines of error level and above, so that
// the last of the room goes to the player's preferences instead of to lines of log. It looks at the room
// left after every few KiB of lines, and writes everything again once there is room. Any thread.
class RoomKeepingFileSink final : public spdlog::sinks::sink {
 public:
  // The room below which the file takes only errors: far more than a commit of the short preferences needs.
  static constexpr uintmax_t kRoomKeptBytes = 256 << 10;

  // Throws spdlog::spdlog_ex when the file cannot be opened.
  RoomKeepingFileSink(const std::filesystem::path& file, size_t maxFileBytes, size_t oldFilesKept);

  void log(const spdlog::details::log_msg& message) override;
  void flush() override { _file.flush(); }
  void set_pattern(const std::string& pattern) override { _file.set_pattern(pattern); }
  void set_formatter(std::unique_ptr<spdlog::formatter> formatter) override {
    _file.set_formatter(std::move(formatter));
  }

 private:
  bool HasRoom(size_t bytes);

  spdlog::sinks::rotating_file_sink_mt _file;
  const std::filesystem::path _folder;
  std::mutex _mutex;
  size_t _bytesSinceLook = 0;
  bool _hasRoom = true;
};

}  // namespace kesto
