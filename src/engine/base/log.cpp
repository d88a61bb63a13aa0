#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

#include <spdlog/logger.h>

#include "engine/base/enum_names.h"
#include "engine/base/errors.h"
#include "engine/base/room_keeping_file_sink.h"

namespace kesto {
namespace {

constexpr size_t kMaxFileBytes = 8 << 20;
constexpr size_t kOldFilesKept = 2;

struct Output {
  std::mutex mutex;
  std::unique_ptr<spdlog::logger> file;
  bool errorsOnTerminal = true;
  bool unflushed = false;
};

Output& TheOutput() {
  static Output output;
  return output;
}

void Print(LogType type, const std::string& message) {
  Output& output = TheOutput();
  const std::lock_guard lock(output.mutex);
  if (output.file) {
    const bool error = type != LogType::Log && type != LogType::Warning;
    output.file->log(error ? spdlog::level::err : spdlog::level::info, "[{}] {}", EnumName(type), message);
  }
  output.unflushed = true;
  if (output.errorsOnTerminal && type != LogType::Log && type != LogType::Warning) {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

}  // namespace

void Log::Write(LogType type, const std::string& message) {
  Print(type, message);

  thread_local bool raising = false;
  if (raising) return;
  raising = true;
  try {
    MessageReceived().Raise(message, type);
  } catch (const std::exception& error) {
    Print(LogType::Exception, error.what());
  }
  raising = false;
}

void Log::Format(LogType type, fmt::string_view format, fmt::format_args args) {
  Write(type, fmt::vformat(format, args));
}

ListenerList<const std::string&, LogType>& Log::MessageReceived() {
  static ListenerList<const std::string&, LogType> listeners;
  return listeners;
}

void Log::Open(const std::filesystem::path& file, bool errorsOnTerminal) {
  Output& output = TheOutput();
  const std::lock_guard lock(output.mutex);
  output.errorsOnTerminal = errorsOnTerminal;
  try {
    auto sink = std::make_shared<RoomKeepingFileSink>(file, kMaxFileBytes, kOldFilesKept);
    output.file = std::make_unique<spdlog::logger>("game", std::move(sink));
  } catch (const spdlog::spdlog_ex& error) {
    throw FatalError(error.what());
  }
  output.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %v");
}

void Log::Flush() {
  Output& output = TheOutput();
  const std::lock_guard lock(output.mutex);
  if (std::exchange(output.unflushed, false) && output.file) output.file->flush();
}

void Log::Close() {
  MessageReceived().Clear();
  Output& output = TheOutput();
  const std::lock_guard lock(output.mutex);
  output.file.reset();
  output.errorsOnTerminal = true;
}

}  // namespace kesto
