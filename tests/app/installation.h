#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/storage/preference_file.h"
#include "support/process.h"

namespace kesto::test {

// One of the real executables with a data folder of its own, which lasts from run to run.
class Installation {
 public:
  explicit Installation(std::string program = "tow-puzzle") : _program(std::move(program)) {}
  // With a copy of the other's data.
  Installation(const Installation& other);

  std::unique_ptr<Process> Start(std::string_view script, std::vector<std::string> options = {},
                                 std::vector<std::string> environment = {}) const;
  // Runs the script to its end. Fails on an exit status other than 0, which is also how a sanitizer
  // complains, and on an exception or assertion in the log of this run.
  testing::AssertionResult Plays(std::string_view script, std::vector<std::string> options = {},
                                 std::vector<std::string> environment = {}) const;

  const std::filesystem::path& DataDir() const { return _folder.Path(); }
  // What runs have left in the folder, relative to it.
  std::vector<std::filesystem::path> Files() const;
  std::map<std::string, PreferenceValue> Stored() const;
  void Store(const PreferenceChanges& changes) const;

 private:
  std::string _program;
  TempDir _folder;
};

// Steps from the start of the game to a level, through the consent popup if it comes.
inline const std::string kReachLevel = "tap-text-until \"Accept\" \"Level\"\n";
// Steps that win the level of that asset ("levels/03") and end that long after the win is reported, by
// default at the panel that follows. They cannot follow the lesson of the second level.
std::string WinningSteps(const std::string& level, double secondsAfterTheWin = 2.5);

// The replay ids of the events that wait in a data folder, and of those in its backend journal.
std::set<std::string> CachedReplayIds(const std::filesystem::path& dataDir);
std::set<std::string> DeliveredReplayIds(const std::filesystem::path& dataDir);

// The same numbers in every run, unless --gtest_random_seed asks for others.
Random SeededRandom();

}  // namespace kesto::test
