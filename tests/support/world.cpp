/*
 * Runs the engine headless inside a test, one frame at a time, and gives tests a throwaway folder,
 * their data files and the journals a run leaves. Start builds the application and the script
 * player, then calls the test's own hooks; Quit takes them down but keeps the configuration and
 * the clock, from which Restart starts again. Play, Run and RunUntil advance through Step, which
 * turns a failed run into an exception. Log lines are gathered under a mutex for the queries and
 * for Play.
 */
#include "support/world.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/script/script_player.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

// Noon UTC, so that no test crosses midnight by chance.
constexpr int64_t kStartUnixMs = 1'780'056'000'000;

}  // namespace

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "kesto-test-XXXXXX";
  // mkdtemp writes the chosen name over the X's in place, so from here on pattern holds the real
  // path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  _path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TestData(const std::filesystem::path& relative) {
  return ExecutableDir() / "test-data" / relative;
}

std::vector<Json> ReadJournal(const std::filesystem::path& dataDir, const std::string& name,
                              std::string_view call) {
  // A missing file reads as empty text, and Split must still give one piece for pop_back to
  // remove.
  std::vector<std::string> lines =
      Split(ReadFile(dataDir / "services" / (name + ".jsonl")).value_or(""), '\n');
  lines.pop_back();  // Empty, or still being written.
  std::vector<Json> calls;
  for (const std::string& line : lines) {
    Json entry = Json::parse(line);
    if (call.empty() || entry.at("call").get<std::string>() == call) calls.push_back(std::move(entry));
  }
  return calls;
}

World::World(std::function<void()> setUp, AppConfig config, std::function<void(ScriptPlayer&)> addSteps)
    : _setUp(std::move(setUp)), _addSteps(std::move(addSteps)), _config(std::move(config)) {
  if (_config.dataDir.empty()) _config.dataDir = _folder.Path();
  if (!_config.seed) _config.seed = 1;
  if (!_config.startUnixMs) _config.startUnixMs = kStartUnixMs;
  _config.headless = true;
  _config.errorsOnTerminal = std::getenv("KESTO_TEST_ERRORS") != nullptr;
  try {
    Start();
  } catch (...) {
    // The destructor does not run when a constructor throws, so a half-made run is taken down
    // here.
    Quit();
    throw;
  }
}

World::~World() { Quit(); }

void World::Start() {
  ClearLog();
  // Attached before the application is made, so that what its construction logs is kept too.
  Log::MessageReceived().Add(this, &World::OnLog);
  GuardThisRun();
  _app = std::make_unique<Application>(_config);
  _script = std::make_unique<ScriptPlayer>();
  if (_addSteps) _addSteps(*_script);
  if (_setUp) _setUp();
}

void World::Quit() {
  // Read while the application still exists. A second Quit finds none and keeps the saved time.
  if (_app) _config.startUnixMs = Time().UnixMs();
  _app.reset();
  _script.reset();
  Log::Close();
}

void World::Restart(double secondsLater) {
  Quit();
  // Counts on from where Quit left the clock: 1.5 adds 1500 ms.
  _config.startUnixMs = _config.startUnixMs.value_or(kStartUnixMs) + std::llround(secondsLater * 1000);
  Start();
}

void World::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // A run that has already failed gets no further frame, but still throws.
    if (_app->ExitStatus() == 0) _app->Frame();
    if (_app->ExitStatus() != 0) throw std::runtime_error("The run failed: " + Join(Errors(), "; "));
  }
}

void World::Run(double seconds) {
  // Part of a frame counts as a whole one: at 30 frames a second, 0.51 s is 15.3 and gives 16. The
  // small subtraction keeps a rounding error just above 15 from adding a frame.
  Step(static_cast<int>(std::ceil(seconds * Time().virtualFrameRate - 1e-3)));
}

bool World::RunUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + _script->patience;
  while (!condition()) {
    // Checked between frames only, so one slow frame can overrun the deadline.
    if (std::chrono::steady_clock::now() > deadline) return false;
    Step();
    std::this_thread::yield();
  }
  return true;
}

void World::Play(std::string_view script) {
  _script->Play(script, "script");
  if (script.find("wait-log") != std::string_view::npos) {
    const std::lock_guard lock(_logMutex);
    // Lets a wait-log step match a line logged before the script began. Hear must not log from
    // here, as OnLog would need the mutex already held.
    for (const auto& [type, line] : _log) _script->Hear(line);
  }
  while (_script->IsPlaying()) Step();
  if (const auto& failure = _script->Failure()) throw std::runtime_error(*failure);
}

void World::OnLog(const std::string& message, LogType type) {
  const std::lock_guard lock(_logMutex);
  _log.emplace_back(type, message);
}

int World::LogCount(std::string_view part, std::optional<LogType> type) const {
  const std::lock_guard lock(_logMutex);
  return static_cast<int>(std::ranges::count_if(_log, [&](const auto& entry) {
    return (!type || entry.first == type) && entry.second.find(part) != std::string::npos;
  }));
}

std::vector<std::string> World::Errors() const {
  const std::lock_guard lock(_logMutex);
  std::vector<std::string> errors;
  for (const auto& [type, line] : _log) {
    // Any type but these two counts as an error.
    if (type != LogType::Log && type != LogType::Warning) errors.push_back(line);
  }
  return errors;
}

void World::ClearLog() {
  const std::lock_guard lock(_logMutex);
  _log.clear();
}

}  // namespace kesto::test
