#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/listener_list.h"

namespace kesto {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The run's log: a rotated file, with errors, assertions and exceptions also on the terminal.
// Any thread may write.
class Log {
 public:
  // A message longer than this, in bytes, keeps its start and ends in " … (N bytes cut)", so that a line
  // quoting outside text costs the file, the terminal and every listener no more than this. Far above the
  // longest line the game writes for people to read.
  static constexpr size_t kMaxLineBytes = 64 << 10;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Log, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(LogType::Error, format, fmt::make_format_args(args...));
  }
  static void Write(LogType type, std::string message);
  // At most `maxBytes` of a text to quote in a line, cut as a line is, so that what the line says after
  // the quote is never cut.
  static std::string Excerpt(std::string_view text, size_t maxBytes = size_t{4} << 10);

  // Raised for every message, on the thread that wrote it. What a listener itself logs is not raised.
  static ListenerList<const std::string&, LogType>& MessageReceived();

  // The application opens the file, flushes it once a frame and closes it.
  static void Open(const std::filesystem::path& file, bool errorsOnTerminal);
  static void Flush();
  static void Close();

 private:
  static void Format(LogType type, fmt::string_view format, fmt::format_args args);
};

}  // namespace kesto
