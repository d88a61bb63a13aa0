#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/listener_list.h"

namespace kesto {

struct AppConfig {
  std::filesystem::path dataDir;
  int width = 540, height = 960;  // Of the window, in pixels.
  std::optional<uint64_t> seed;
  // No window, and a virtual clock.
  bool headless = false;
  bool errorsOnTerminal = true;
  // A folder under assets/ whose files stand in for those of the same name.
  std::string assetOverlay;
  // Asset name to a JSON merge patch that is applied as it is loaded.
  std::map<std::string, std::string> assetPatches;
  // The date at which a virtual clock starts; today when unset.
  std::optional<int64_t> startUnixMs;
  // Ends the process as soon as the quit has stored everything, leaving the teardown of the run's
  // structures, which can take long, to the system. For a program; a run inside a test must tear down.
  bool endProcessOnQuit = false;
};

// Where the engine's systems join the frame. docs/architecture.md has the whole order.
enum class Phase {
  Input,      // Window events and the script; the only phase that runs while paused.
  Interface,  // Pointer and key events reach the UI.
  Physics,    // Once per fixed step, after the behaviours' fixed handlers.
  Animation,  // Tweens and animators, between update and late update.
  Commit,     // After the scene's work: what is stored here joins the frame's transaction.
  Draw,       // Last.
  Count,
};

// One run. It owns the log, clock, preferences, assets, services and scene, which free functions
// (Time(), Prefs(), Scene(), ...) reach while it lives. One exists at a time, on the main thread.
class Application {
 public:
  // Throws FatalError when the data folder cannot be used, ConfigError for bad settings.
  explicit Application(AppConfig config);
  // Quits in order if that has not happened yet.
  ~Application();

  const AppConfig& Config() const;
  const std::filesystem::path& DataDir() const { return Config().dataDir; }

  // Runs frames, paced when there is a window, until Quit or a signal, then ends the run. Returns the exit
  // status, which is 1 when the preferences could not all be stored at the end.
  int Run();
  // Makes SIGINT and SIGTERM end Run in order. Should the process still live 0.9 s after the signal, its
  // main thread held by long work or a slow quit, it ends at once with status 1, as what that work or the
  // quit had still to store is lost.
  static void QuitOnSignals();
  void Frame();
  ListenerList<>& During(Phase phase);
  // The wall-clock milliseconds that the frame just ended took: without drawing, and in all.
  ListenerList<double, double> FrameMeasured;

  // Tells the behaviours (focus, then pause) and, on a pause, waits for the preferences to be stored.
  void SetPaused(bool paused);
  bool IsPaused() const;
  // Raised after the behaviours have heard of a pause, for last words before the commit.
  ListenerList<> Pausing;

  // Ends the run after this frame. The first status that is not 0 holds.
  void Quit(int exitStatus = 0);
  // Logs the error and quits.
  void Fail(int exitStatus, const std::string& message);
  bool IsQuitting() const;
  int ExitStatus() const;

  // The end of a run, in order: the behaviours' quit handlers; Quitting, for last words; the preferences
  // are committed; Stopping, where every background thread is joined; the scene is destroyed; class-wide
  // state and services are released; the preferences are committed again, and a commit that fails then
  // ends the run with status 1. With endProcessOnQuit the process ends after Stopping and that commit.
  ListenerList<> Quitting;
  ListenerList<> Stopping;

 private:
  friend struct RunState;
  void RunPhase(Phase phase);
  void Simulate();
  void ShutDown();
  void StorePreferences();

  std::unique_ptr<struct RunState> _run;
};

Application& App();
bool IsAppRunning();
bool IsMainThread();

// Call from a catch block: logs the exception, and ends the run for a ConfigError or FatalError.
void ReportCurrentException();

// Runs a handler so that its failure does not stop the frame.
template <class F>
void Guarded(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportCurrentException();
  }
}

}  // namespace kesto
