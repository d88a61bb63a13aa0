#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/json.h"

namespace kesto {
class ScriptPlayer;
}

namespace kesto::test {

// A folder that is removed with this object.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// A file under tests/.
std::filesystem::path TestData(const std::filesystem::path& relative);

// The lines of services/NAME.jsonl in a data folder; only those of one call when `call` is given.
std::vector<Json> ReadJournal(const std::filesystem::path& dataDir, const std::string& name,
                              std::string_view call = "");

// A headless run on a data folder of its own, stepped by the test: seed 1, frames of 1/30 s.
class World {
 public:
  // `setUp` binds services and registers and loads scenes; `addSteps` adds the kinds of script step beyond
  // the engine's. Both are called again on every restart.
  explicit World(std::function<void()> setUp = {}, AppConfig config = {},
                 std::function<void(ScriptPlayer&)> addSteps = {});
  ~World();

  // Each throws when the run fails (a bad asset, a fatal error).
  void Step(int frames = 1);
  void Run(double seconds);
  // Steps until the condition holds. False after 20 s of wall-clock time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
  // Plays script steps ("tap-text \"Accept\"\nwait 1"). Throws when one fails.
  void Play(std::string_view script);
  ScriptPlayer& Script() { return *_script; }

  // An orderly quit; the data folder stays.
  void Quit();
  // Quits if needed, and starts again on the same folder, `secondsLater` by the device's date.
  void Restart(double secondsLater = 1);

  // What this run has logged.
  int LogCount(std::string_view part, std::optional<LogType> type = {}) const;
  bool Logged(std::string_view part, std::optional<LogType> type = {}) const {
    return LogCount(part, type) > 0;
  }
  // Its errors, assertions and exceptions.
  std::vector<std::string> Errors() const;
  void ClearLog();

  const std::filesystem::path& DataDir() const { return _config.dataDir; }
  // Of the next restart.
  AppConfig& Config() { return _config; }

 private:
  void Start();
  void OnLog(const std::string& message, LogType type);

  TempDir _folder;
  std::function<void()> _setUp;
  std::function<void(ScriptPlayer&)> _addSteps;
  AppConfig _config;
  mutable std::mutex _logMutex;
  std::vector<std::pair<LogType, std::string>> _log;
  std::unique_ptr<Application> _app;
  std::unique_ptr<ScriptPlayer> _script;
};

}  // namespace kesto::test
