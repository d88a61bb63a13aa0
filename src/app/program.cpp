/*
 * Carries a program from its command line to its exit status. RunProgram parses the options, and
 * Run then creates the Application, prepares the window and the script, composes the program and
 * enters the main loop. What is thrown before the Application stands is printed by RunProgram,
 * whereas a failure in the set-up after that is reported inside Run.
 */
#include "app/program.h"

#include <cstdio>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "engine/runtime/container.h"
#include "engine/runtime/device.h"
#include "engine/script/script_player.h"
#include "engine/storage/files.h"
#include "example/cutter/cutter_steps.h"
#include "game/puzzle/puzzle_steps.h"
#include "services/mediation/test_ad_steps.h"

namespace kesto {
namespace {

// A hundred times the longest script that we play.
constexpr size_t kMaxScriptBytes = size_t{2} << 20;

void PlayScript(const std::filesystem::path& file, const std::vector<std::string>& earlierLog) {
  std::optional<std::string> script;
  try {
    script = ReadFile(file, kMaxScriptBytes);
  } catch (const FileTooLarge& error) {
    throw ConfigError(fmt::format("--script: {}", error.what()));
  }
  if (!script) throw ConfigError(fmt::format("--script: {} cannot be read", file.string()));
  ScriptPlayer& player = SystemOfRun<ScriptPlayer>();
  AddScriptSteps(player);
  // The callback is stored in the very player that it refers to, so the reference lasts as long as
  // the callback does.
  player.onFinished = [&player] { player.Failure() ? App().Fail(1, *player.Failure()) : App().Quit(); };
  player.Play(*script, file.string());
  // Passed on after Play, so that the script is in place when the lines logged before the player
  // existed reach it.
  for (const std::string& line : earlierLog) player.Hear(line);
}

int Run(const Options& options, void (*compose)(const Options&)) {
  // A script may wait for what is logged while the stored data is opened.
  std::vector<std::string> earlierLog;
  // Kept in a variable because Remove has to be given the same listener as Add.
  const Listener<const std::string&, LogType> remember = [&](const std::string& line, LogType) {
    earlierLog.push_back(line);
  };
  Log::MessageReceived().Add(remember);
  AppConfig config = options.app;
  config.endProcessOnQuit = true;
  Application application(std::move(config));
  Log::MessageReceived().Remove(remember);

  try {
    ThisDevice().opensUrls = options.script.empty() && !options.app.headless;
    if (!options.app.headless) Screen();  // Opens the window.
    // Comes before `compose`, which loads the first scene, so that the script is already playing
    // when that scene appears.
    if (!options.script.empty()) PlayScript(options.script, earlierLog);
    compose(options);
  } catch (...) {
    // The exception goes no further: the application is told to quit, and its Run below is still
    // entered and gives the exit status.
    ReportCurrentException();
    application.Quit(1);
  }
  return application.Run();
}

}  // namespace

void AddScriptSteps(ScriptPlayer& player) {
  AddTestAdSteps(player);
  tow::AddPuzzleSteps(player);
  example::AddCutterSteps(player);
}

int RunProgram(Program program, void (*compose)(const Options&), int argc, const char* const* argv) {
  Application::QuitOnSignals();
  try {
    const std::optional<Options> options = ParseOptions(program, argc, argv);
    // No options means that help was printed, which counts as success.
    return options ? Run(*options, compose) : 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    // The cast of a pointer gives null for any other kind of exception, which is how 1 is told
    // from 2.
    return dynamic_cast<const ConfigError*>(&error) ? 2 : 1;
  }
}

}  // namespace kesto
