#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/world.h"

namespace kesto::test {

// One of the real executables, running beside the test. Killed if the test ends first.
class Process {
 public:
  // `environment` holds NAME=VALUE entries, added to the test's own.
  Process(const std::string& program, std::vector<std::string> arguments,
          std::vector<std::string> environment = {});
  ~Process();

  void Signal(int signal) const;
  // The exit status, or 128 plus the signal that ended it.
  int Wait();
  // What it has written to the terminal.
  std::string Output() const;
  int Id() const { return _id; }

 private:
  TempDir _folder;
  int _id = -1;
};

// Runs the program headless on the data folder, playing the script text; with seed 1 unless the
// arguments name one.
std::unique_ptr<Process> StartPlaying(const std::string& program, const std::filesystem::path& dataDir,
                                      std::string_view script, std::vector<std::string> moreArguments = {},
                                      std::vector<std::string> environment = {});

// Polls something outside the test's process. False after a minute.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

// Whether the log file of a data folder holds the text.
bool LogFileContains(const std::filesystem::path& dataDir, std::string_view text);

// The preferences of a data folder as another program would read them, every value as text.
std::map<std::string, std::string> ReadStoredPreferences(const std::filesystem::path& dataDir);

}  // namespace kesto::test
