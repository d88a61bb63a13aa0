#pragma once

#include <string_view>

#include <fmt/format.h>

namespace kesto {

// Debug mode: sends std::cout and std::cerr to the log, a line at a time, until the run ends.
struct ConsoleRedirector {
  static void Redirect();
};

// Where the backend client writes its diagnostics: the redirected console, or else nowhere.
// From any thread; lines never mix.
class Console {
 public:
  // Whether a line is worth building.
  static bool IsRedirected();

  template <class... Args>
  static void WriteLine(fmt::format_string<Args...> format, Args&&... args) {
    if (IsRedirected()) Write(fmt::vformat(format, fmt::make_format_args(args...)) + '\n');
  }

 private:
  static void Write(std::string_view text);
};

}  // namespace kesto
