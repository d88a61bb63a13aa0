/*
 * Runs a real executable over a data folder and reads back what it left there. Start and Plays
 * hand a script to the process, Store and Stored go to prefs.db directly, and the free functions
 * write winning scripts and collect replay ids. The methods can be const because what they change
 * is in the folder, not in the object.
 */
#include "app/installation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/level_solver.h"

namespace kesto::test {

namespace fs = std::filesystem;

// _folder is not in the initializer list, so the copy gets a folder of its own before the files
// are copied in.
Installation::Installation(const Installation& other) : _program(other._program) {
  fs::copy(other.DataDir(), DataDir(), fs::copy_options::recursive);
}

std::unique_ptr<Process> Installation::Start(std::string_view script, std::vector<std::string> options,
                                             std::vector<std::string> environment) const {
  return StartPlaying(_program, DataDir(), script, std::move(options), std::move(environment));
}

testing::AssertionResult Installation::Plays(std::string_view script, std::vector<std::string> options,
                                             std::vector<std::string> environment) const {
  const auto log = [this] { return ReadFile(DataDir() / "logs/game.log").value_or(""); };
  // The log outlives a run, so earlier text is skipped by its length. It must not shrink during
  // the run: substr throws beyond the end.
  const size_t ofEarlierRuns = log().size();
  const auto process = Start(script, std::move(options), std::move(environment));
  if (const int status = process->Wait(); status != 0) {
    return testing::AssertionFailure() << "exit status " << status << ":\n" << process->Output();
  }
  for (const std::string& line : Split(log().substr(ofEarlierRuns), '\n')) {
    for (const char* type : {"[Exception]", "[Assert]"}) {
      if (line.find(type) != std::string::npos) return testing::AssertionFailure() << line;
    }
  }
  return testing::AssertionSuccess();
}

std::vector<fs::path> Installation::Files() const {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataDir())) {
    // Scripts belong to the tests and are not data that the game has left.
    const bool isOurs = entry.path().extension() == ".script";
    if (entry.is_regular_file() && !isOurs) files.push_back(entry.path().lexically_relative(DataDir()));
  }
  return files;
}

std::map<std::string, PreferenceValue> Installation::Stored() const {
  std::map<std::string, PreferenceValue> values;
  PreferenceFile(DataDir() / "prefs.db").ReadAll([&](std::string key, PreferenceValue value) {
    values.emplace(std::move(key), std::move(value));
  });
  return values;
}

void Installation::Store(const PreferenceChanges& changes) const {
  PreferenceFile(DataDir() / "prefs.db").Commit(changes);
}

std::string WinningSteps(const std::string& level, double secondsAfterTheWin) {
  const Solution moves = Solve(LoadAsset<tow::LevelData>(level)).value();
  std::string steps;
  for (const Move& move : moves) {
    // The first level shows a prompt before each move, so the moves are scripted one by one to fit
    // the wait in between.
    if (level == "levels/01") steps += "wait-text \"Tap To Select The Car\"\n";
    steps += ScriptOf({move});
  }
  return steps + fmt::format("wait-won\nwait {}\n", secondsAfterTheWin);
}

std::set<std::string> CachedReplayIds(const fs::path& dataDir) {
  constexpr std::string_view kPrefix = "kesto_event_";
  std::set<std::string> ids;
  for (const auto& [key, value] : ReadStoredPreferences(dataDir)) {
    // The prefix is cut off so that the ids compare with those of DeliveredReplayIds.
    if (key.starts_with(kPrefix)) ids.insert(key.substr(kPrefix.size()));
  }
  return ids;
}

std::set<std::string> DeliveredReplayIds(const fs::path& dataDir) {
  std::set<std::string> ids;
  for (const Json& event : ReadJournal(dataDir, "backend", "event")) {
    // The set counts an event once even if the journal holds it twice.
    ids.insert(event.at("replay_id").get<std::string>());
  }
  return ids;
}

Random SeededRandom() { return Random(GTEST_FLAG_GET(random_seed)); }

}  // namespace kesto::test
