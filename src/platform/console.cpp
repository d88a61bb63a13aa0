/*
 * Turns text written to the standard streams or through Console into log entries. A run-local
 * LogWriter serves as the stream buffer behind both std::cout and std::cerr, so all their text
 * meets in one buffer under one mutex. Until Redirect installs it, IsRedirected is false and
 * WriteLine drops its text unformatted.
 */
#include "platform/console.h"

#include <atomic>
#include <iostream>
#include <mutex>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace kesto {
namespace {

class LogWriter final : public std::streambuf {
 public:
  ~LogWriter() override {
    if (!_installed) return;
    std::cout.rdbuf(_output);
    std::cerr.rdbuf(_errorOutput);
  }

  void Install() {
    // A second call must stop here, or the writer would save itself as the old buffer and the
    // destructor would leave the streams pointing at it.
    if (_installed.exchange(true)) return;
    _output = std::cout.rdbuf(this);
    _errorOutput = std::cerr.rdbuf(this);
  }
  bool IsInstalled() const { return _installed; }

  void Write(std::string_view text) {
    std::unique_lock lock(_mutex);
    _buffer += text;
    // Pieces gather until one ends a line: "ab" and then "c\n" make one entry, "abc\n".
    if (!text.ends_with('\n')) return;
    const std::string line = std::exchange(_buffer, {});
    lock.unlock();  // A listener of the log may write to the console.
    Log::Info("[CONSOLE] {}", line);
  }

 private:
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    Write({text, static_cast<size_t>(size)});
    return size;
  }
  int_type overflow(int_type character) override {
    if (character != traits_type::eof()) Write(std::string(1, traits_type::to_char_type(character)));
    return traits_type::not_eof(character);
  }

  std::atomic<bool> _installed = false;
  std::streambuf *_output = nullptr, *_errorOutput = nullptr;
  std::mutex _mutex;
  std::string _buffer;
};

RunLocal<LogWriter> writer;

}  // namespace

void ConsoleRedirector::Redirect() { writer->Install(); }

bool Console::IsRedirected() { return writer->IsInstalled(); }

void Console::Write(std::string_view text) { writer->Write(text); }

}  // namespace kesto
