/*
 * Formats, shortens and delivers log lines. Info, Warning and Error go through Format, which stops
 * writing at the size limit, to Write, which prints the line and then raises it to the listeners.
 * One Output, guarded by its mutex, holds the file's logger and the flags; the mutex is free again
 * before the raise, so a listener may log. While no file is open, errors, assertions and
 * exceptions still reach the terminal.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <iterator>
#include <mutex>
#include <string>

#include <spdlog/logger.h>

#include "engine/base/enum_names.h"
#include "engine/base/errors.h"
#include "engine/base/room_keeping_file_sink.h"

namespace kesto {
namespace {

// With the two older files kept, the log takes about 24 MiB at most.
constexpr size_t kMaxFileBytes = 8 << 20;
constexpr size_t kOldFilesKept = 2;

struct Output {
  std::mutex mutex;
  std::unique_ptr<spdlog::logger> file;
  bool errorsOnTerminal = true;
  bool unflushed = false;
};

// Built at first use, so logging works before Open is called.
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

size_t DecimalDigits(size_t number) {
  size_t digits = 1;
  while (number >= 10) number /= 10, ++digits;
  return digits;
}

// `text` holds at least the first `maxBytes` of a text of `fullSize` bytes.
void Cut(std::string& text, size_t fullSize, size_t maxBytes) {
  if (fullSize <= maxBytes) return;
  constexpr std::string_view kNote = " \u2026 ( bytes cut)";
  // The count has no more digits than the length, so the note fits whatever is cut.
  const size_t note = kNote.size() + DecimalDigits(fullSize);
  // For 100000 bytes and a limit of 65536, the note is reckoned at 17 + 6 bytes, so 65513 are
  // kept. The count cut, 34487, has only five digits, and the line ends up at 65535.
  size_t kept = maxBytes > note ? maxBytes - note : 0;
  // Not in the middle of a character, which would make the rest of the line unreadable as UTF-8.
  while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
  text.resize(kept);
  text += fmt::format(" \u2026 ({} bytes cut)", fullSize - kept);
}

void Bound(std::string& message, size_t fullSize) { Cut(message, fullSize, Log::kMaxLineBytes); }
void Bound(std::string& message) { Bound(message, message.size()); }

}  // namespace

void Log::Write(LogType type, std::string message) {
  // A message from Format already fits and passes through unchanged.
  Bound(message);
  Print(type, message);

  // Stops a listener that logs from raising itself without end. Being per thread, it doesn't hold
  // back messages that other threads write meanwhile.
  thread_local bool raising = false;
  if (raising) return;
  raising = true;
  try {
    MessageReceived().Raise(message, type);
  } catch (const std::exception& error) {
    // A std::exception from a listener becomes a line of its own instead of reaching the code that
    // logged.
    std::string what = error.what();
    Bound(what);
    Print(LogType::Exception, what);
  }
  raising = false;
}

std::string Log::Excerpt(std::string_view text, size_t maxBytes) {
  std::string excerpt(text.substr(0, maxBytes));
  Cut(excerpt, text.size(), maxBytes);
  return excerpt;
}

void Log::Format(LogType type, fmt::string_view format, fmt::format_args args) {
  // What would be cut is never written out, however long the arguments.
  std::string message;
  // vformat_to_n stops writing at the limit but returns the full length, from which the number of
  // bytes cut is counted.
  const size_t fullSize = fmt::vformat_to_n(std::back_inserter(message), kMaxLineBytes, format, args).size;
  Bound(message, fullSize);
  Write(type, std::move(message));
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
  // Clearing the flag as it is read makes a frame without new lines cost no flush.
  if (std::exchange(output.unflushed, false) && output.file) output.file->flush();
}

void Log::Close() {
  // Done before taking the lock: releasing a listener may run code that logs, and Print would wait
  // for the same mutex.
  MessageReceived().Clear();
  Output& output = TheOutput();
  const std::lock_guard lock(output.mutex);
  output.file.reset();
  output.errorsOnTerminal = true;
}

}  // namespace kesto
