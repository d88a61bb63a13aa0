#include "engine/runtime/application.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

#include <semaphore.h>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/container.h"
#include "engine/runtime/data_folder.h"
#include "engine/runtime/device.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/assets.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preferences.h"

namespace kesto {
namespace {

using WallClock = std::chrono::steady_clock;

std::atomic<bool> signalled = false;
sem_t signalArrived;

// From the signal to the end of the process, whatever holds the main thread: a long step of start-up, or a
// quit that cannot finish in time. It leaves the rest of the second to the system to end the process.
// Meanwhile the writer has time to commit the frames that had ended, and a commit cut short would be undone
// whole; only the frame under way and what the quit had still to store are given up.
constexpr auto kLongestQuit = std::chrono::milliseconds(900);
// The time spent waiting for the disk to keep the preferences is not counted in that: on a slow or busy disk
// a commit alone may take longer, and it is the player's. Only a disk that keeps them waiting longer still,
// as one that has stopped answering would, is given up on.
constexpr auto kLongestDiskWait = std::chrono::seconds(5);
constexpr auto kQuitCheckInterval = std::chrono::milliseconds(5);

double MillisecondsSince(WallClock::time_point start) {
  return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

// Of the run under way, so that the next one tells of what a quit by force gave up.
std::mutex lossMarkMutex;
std::filesystem::path lossMark;

void EndAtOnceUnlessTheQuitEnds() {
  while (sem_wait(&signalArrived) != 0) continue;  // Until it is the signal, not an interruption.
  const auto signalledAt = WallClock::now();
  WallClock::duration ownTime{};
  for (auto checked = signalledAt;
       ownTime < kLongestQuit && checked - signalledAt < kLongestQuit + kLongestDiskWait;) {
    const bool waitingForTheDisk = DiskWait::Any();
    std::this_thread::sleep_for(kQuitCheckInterval);
    const auto now = WallClock::now();
    if (!waitingForTheDisk && !DiskWait::Any()) ownTime += now - checked;
    checked = now;
  }
  Log::Warning(
      "Quit at once on a signal: the run did not end within {} ms, the waits for the disk apart "
      "({:.0f} ms in all); what it had still to store is lost",
      kLongestQuit.count(), MillisecondsSince(signalledAt));
  {
    const std::lock_guard lock(lossMarkMutex);
    if (!lossMark.empty()) std::ofstream{lossMark};
  }
  Log::Flush();
  std::_Exit(1);
}

struct OpenLog {
  explicit OpenLog(const AppConfig& config) {
    Log::Open(config.dataDir / "logs/game.log", config.errorsOnTerminal);
  }
  ~OpenLog() { Log::Close(); }
};

}  // namespace

struct RunState {
  RunState(Application& owner, AppConfig appConfig)
      : application(owner),
        config(std::move(appConfig)),
        folder(config.dataDir),
        log(config),
        clock(config.headless, config.startUnixMs.value_or(Clock(false, 0).UnixMs())),
        rng(config.seed.value_or(std::random_device()())),
        effectsRng(rng.Next()),
        preferences(config.dataDir / "prefs.db"),
        routines(clock) {
    current = this;
  }
  ~RunState() { current = nullptr; }

  static RunState& Current() {
    RunState* run = current;
    if (!run) throw std::logic_error("No application is running");
    return *run;
  }

  static inline std::atomic<RunState*> current = nullptr;

  Application& application;
  const std::thread::id mainThread = std::this_thread::get_id();
  const AppConfig config;
  DataFolder folder;
  OpenLog log;
  Clock clock;
  Random rng, effectsRng;
  Preferences preferences;
  Device device;
  Container services;
  RoutineScheduler routines;
  SceneGraph scene;
  std::array<ListenerList<>, static_cast<size_t>(Phase::Count)> phases;
  bool paused = false;
  bool stopped = false;
  std::atomic<bool> quitting = false;
  std::atomic<int> exitStatus = 0;
};

Application::Application(AppConfig config) {
  if (IsAppRunning()) throw std::logic_error("An application is running already");
  // Software GL starts a thread for every core and wakes them all at each flush, though a few draw a picture
  // of ours in time; the rest only compete with the game and its neighbours. The environment is changed here,
  // before any thread of the run starts, and the driver reads it when the window opens.
  setenv("LP_NUM_THREADS", "6", 0);
  // A peer that hangs up is a failed call, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  detail::RunLocalBase::ResetAll();
  _run = std::make_unique<RunState>(*this, std::move(config));
  {
    const std::lock_guard lock(lossMarkMutex);
    lossMark = _run->preferences.LossMark();
  }
  LoadAsset<DeviceInfo>("settings/device", _run->device);
  _run->device.uniqueId = _run->folder.DeviceId();
}

Application::~Application() { ShutDown(); }

const AppConfig& Application::Config() const { return _run->config; }

void Application::QuitOnSignals() {
  sem_init(&signalArrived, 0, 0);
  for (const int signal : {SIGINT, SIGTERM}) {
    std::signal(signal, [](int) {
      signalled = true;
      sem_post(&signalArrived);
    });
  }
  std::thread(EndAtOnceUnlessTheQuitEnds).detach();
}

int Application::Run() {
  auto frameEnd = WallClock::now();
  while (!IsQuitting() && !signalled) {
    Frame();
    if (_run->clock.IsVirtual() || _run->clock.targetFrameRate <= 0) continue;
    // A late frame is not made up for by hurrying the next ones.
    frameEnd = std::max(frameEnd + std::chrono::microseconds(1'000'000 / _run->clock.targetFrameRate),
                        WallClock::now());
    std::this_thread::sleep_until(frameEnd);
  }
  ShutDown();
  return ExitStatus();
}

void Application::Frame() {
  RunPhase(Phase::Input);
  const auto start = WallClock::now();
  _run->clock.BeginFrame(IsPaused());
  if (!IsPaused()) Simulate();
  _run->preferences.EndFrame();
  Log::Flush();
  if (IsPaused()) return;

  const double updateMs = MillisecondsSince(start);
  RunPhase(Phase::Draw);
  FrameMeasured.Raise(updateMs, MillisecondsSince(start));
}

void Application::Simulate() {
  SceneGraph& scene = _run->scene;
  RoutineScheduler& routines = _run->routines;

  scene.StartPending();
  while (_run->clock.TakeFixedStep()) {
    routines.BeginFixedStep();
    scene.RecordPoses(false);
    scene.FixedStep();
    routines.ResumeTimed();
    RunPhase(Phase::Physics);
    scene.RecordPoses(true);
    routines.EndFixedStep();
  }
  RunPhase(Phase::Interface);
  scene.Update();
  routines.ResumePerFrame();
  RunPhase(Phase::Animation);
  scene.LateUpdate();
  routines.ResumeAtEndOfFrame();
  scene.EndFrame();
  RunPhase(Phase::Commit);
}

ListenerList<>& Application::During(Phase phase) { return _run->phases[static_cast<size_t>(phase)]; }

void Application::RunPhase(Phase phase) {
  Guarded([&] { During(phase).Raise(); });
}

void Application::SetPaused(bool paused) {
  if (std::exchange(_run->paused, paused) == paused) return;
  _run->scene.NotifyPause(paused);
  if (paused) {
    Guarded([&] { Pausing.Raise(); });
    _run->preferences.Flush();
  }
}

bool Application::IsPaused() const { return _run->paused; }

void Application::Quit(int exitStatus) {
  int unset = 0;
  _run->exitStatus.compare_exchange_strong(unset, exitStatus);
  _run->quitting = true;
}

void Application::Fail(int exitStatus, const std::string& message) {
  Log::Write(LogType::Error, message);
  Quit(exitStatus);
}

bool Application::IsQuitting() const { return _run->quitting; }

int Application::ExitStatus() const { return _run->exitStatus; }

void Application::ShutDown() {
  if (std::exchange(_run->stopped, true)) return;
  Quit();
  _run->scene.NotifyQuit();
  Guarded([&] { Quitting.Raise(); });
  // The last words are stored before anything that may take long. A failure is retried, and only the last
  // commit judges the run.
  _run->preferences.Flush();
  Guarded([&] { Stopping.Raise(); });
  if (_run->config.endProcessOnQuit) {
    StorePreferences();
    Log::Flush();
    std::fflush(nullptr);
    std::_Exit(ExitStatus());
  }
  _run->scene.DestroyEverything();
  _run->routines.StopAll();
  for (ListenerList<>& phase : _run->phases) phase.Clear();
  detail::RunLocalBase::ResetAll();
  _run->services.Clear();
  StorePreferences();
}

void Application::StorePreferences() {
  if (!_run->preferences.FlushLast()) {
    Fail(1, fmt::format("The preferences could not all be stored before quitting: {}",
                        _run->preferences.Failure()));
  }
}

Application& App() { return RunState::Current().application; }
Clock& Time() { return RunState::Current().clock; }
Random& Rng() { return RunState::Current().rng; }
Random& EffectsRng() { return RunState::Current().effectsRng; }
Preferences& Prefs() { return RunState::Current().preferences; }
Device& ThisDevice() { return RunState::Current().device; }
Container& Services() { return RunState::Current().services; }
RoutineScheduler& Routines() { return RunState::Current().routines; }
SceneGraph& Scene() { return RunState::Current().scene; }

bool IsAppRunning() { return RunState::current != nullptr; }

bool IsMainThread() { return std::this_thread::get_id() == RunState::Current().mainThread; }

void ReportCurrentException() {
  try {
    throw;
  } catch (const ConfigError& error) {
    App().Fail(2, error.what());
  } catch (const FatalError& error) {
    App().Fail(1, error.what());
  } catch (const std::exception& error) {
    Log::Write(LogType::Exception, error.what());
  } catch (...) {
    Log::Write(LogType::Exception, "An exception of unknown type");
  }
}

}  // namespace kesto
