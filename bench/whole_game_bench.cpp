// The real executable at real speed, drawing into a window of SDL's invisible driver.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/base/text.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/game_world.h"
#include "support/level_solver.h"
#include "support/process.h"

namespace kesto {
namespace {

using WallClock = std::chrono::steady_clock;

// A player who has given consent and is about to play the last level, which is the largest; or, when not
// returning, one who has never played.
class ReturningPlayer {
 public:
  // The first run is played inside this process and then quit, so that the real executable finds
  // its saved data. The stored level counts from zero: with 30 levels it is 29.
  explicit ReturningPlayer(bool returning = true) {
    if (!returning) return;
    _firstRun.emplace(test::GameSetup{.stored = {{"Level", tow::CampaignLevels().size() - 1}}});
    _firstRun->RunUntilStarted();
    _firstRun->Quit();
  }

  // In the script, "mark NAME" closes a stretch of frames, which Reach waits for.
  void Start(const std::string& script) {
    // The long wait at the end keeps the game running after its last mark, so that its memory and
    // processor time can still be read. "mark won" becomes a stats command that writes to the file
    // "won" in the data folder; other lines pass through unchanged.
    std::string steps;
    for (const std::string& line : Split(script + "\nwait 600", '\n')) {
      steps += line.starts_with("mark ") ? fmt::format("stats \"{}\"\n", File(line.substr(5))) : line + '\n';
    }
    WriteFileAtomically(File("script"), steps);
    _game.emplace("tow-puzzle", std::vector<std::string>{"--data-dir", DataDir(), "--script", File("script")},
                  std::vector<std::string>{"SDL_VIDEODRIVER=offscreen"});
  }

  // The frame statistics since the mark before.
  Json Reach(const std::string& mark) const {
    // The mark's file is the signal: once it exists, the stretch is over. Three waits in vain end
    // in an exception that carries the game's own output.
    for (int minute = 0; minute < 3; ++minute) {
      if (test::WaitFor([&] { return std::filesystem::exists(File(mark)); }))
        return Json::parse(*ReadFile(File(mark)));
    }
    throw std::runtime_error("The game did not get to \"" + mark + "\": " + _game->Output());
  }

  // "VmRSS" now, or "VmHWM" at its peak.
  double MemoryMiB(const std::string& figure) const {
    const std::string status = ProcessFile("status");
    // The name and its colon are skipped, and stod passes over the blanks and stops at the unit.
    // The kernel reports kB, so "VmRSS:  204800 kB" gives 200.
    return std::stod(status.substr(status.find(figure) + figure.size() + 1)) / 1024;
  }

  // User and system time of the whole process since it started, in seconds. Callers take the
  // difference of two readings.
  double ProcessorSeconds() const {
    constexpr int kUserTicks = 13, kSystemTicks = 14;
    // Splitting at spaces keeps the indices right only because the executable's name, the second
    // field, contains no space.
    const std::vector<std::string> fields = Split(ProcessFile("stat"), ' ');
    return (std::stod(fields[kUserTicks]) + std::stod(fields[kSystemTicks])) / sysconf(_SC_CLK_TCK);
  }

  // Needs the log to exist already, which holds for a returning player even before Start, as the
  // first run has written to the same folder.
  int LinesLoggedWith(std::string_view text) const {
    return std::ranges::count_if(Split(*ReadFile(File("logs/game.log")), '\n'),
                                 [&](const std::string& line) { return line.find(text) != line.npos; });
  }

 private:
  std::filesystem::path DataDir() const { return _firstRun ? _firstRun->DataDir() : _fresh.Path(); }
  std::string File(const std::string& name) const { return DataDir() / name; }
  std::string ProcessFile(const char* name) const {
    return *ReadFile(fmt::format("/proc/{}/{}", _game->Id(), name));
  }

  // Members are destroyed in reverse order, so the process goes first, before the two members that
  // can supply its data folder.
  std::optional<test::GameWorld> _firstRun;
  test::TempDir _fresh;
  std::optional<test::Process> _game;
};

// Manual time leaves out the first run, which the player's constructor makes, and the teardown.
// The clock starts before the launch, so loading the executable counts.
void GameStartToPlayableLevel(benchmark::State& state) {
  for (auto _ : state) {
    ReturningPlayer player;
    const auto began = WallClock::now();
    player.Start("wait-object \"RotateButton\"\nmark playable");
    player.Reach("playable");
    state.SetIterationTime(std::chrono::duration<double>(WallClock::now() - began).count());
  }
}
BENCHMARK(GameStartToPlayableLevel)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void GamePlayingTheLargestLevel(benchmark::State& state) {
  const auto level = LoadAsset<tow::LevelData>(tow::CampaignLevels().back());
  for (auto _ : state) {
    ReturningPlayer player;
    // The "start" mark closes the launch's frames, so the statistics of "won" cover only the moves
    // and the wait for the offer panel. The peak memory is that of the whole run, launch included.
    player.Start("wait-still\nwait 1\nmark start\n" + test::ScriptOf(test::Solve(level).value()) +
                 "\nwait-object \"SpecialOfferPanel\"\nmark won");
    const Json frames = player.Reach("won");
    state.counters["frame_p50_ms"] = frames["frame_ms"]["p50"].get<double>();
    state.counters["frame_p99_ms"] = frames["frame_ms"]["p99"].get<double>();
    state.counters["update_p99_ms"] = frames["update_ms"]["p99"].get<double>();
    state.counters["peak_MiB"] = player.MemoryMiB("VmHWM");
  }
}
BENCHMARK(GamePlayingTheLargestLevel)->Iterations(1)->Unit(benchmark::kSecond);

// Memory is read after 20 and after 200 reloads: by the first reading the caches have had time to
// fill, so growth between the two points to something kept per reload. The frame statistics of
// "load200" cover the 180 reloads after the "load20" mark.
void GameReloading200Times(benchmark::State& state) {
  constexpr const char* kLevelStarted = "Tracking \"[AnalyticsEvent] Level_Start ";
  std::string script = "wait-still\nmark start\n";
  for (int load = 1; load <= 200; ++load) {
    script += "tap-object \"Replay\"\nwatch-ad-if-shown\n";
    // The first wait lets the reload finish before its mark; the second leaves time to read the
    // memory before the next tap.
    if (load == 20 || load == 200) script += fmt::format("wait 1\nmark load{}\nwait 1\n", load);
  }
  for (auto _ : state) {
    ReturningPlayer player;
    const int earlierStarts = player.LinesLoggedWith(kLevelStarted);
    player.Start(script);
    player.Reach("load20");
    state.counters["after_20_MiB"] = player.MemoryMiB("VmRSS");
    // The slowest frames, one in three or four, are those that load the scene and draw it whole.
    state.counters["reload_p99_ms"] = player.Reach("load200")["frame_ms"]["p99"].get<double>();
    state.counters["after_200_MiB"] = player.MemoryMiB("VmRSS");
    // Takes off the starts logged before the launch and the one of the game's own first load. With
    // 1 before and 202 at the end, 200 reloads took place, one for each tap.
    state.counters["reloads"] = player.LinesLoggedWith(kLevelStarted) - earlierStarts - 1;
  }
}
BENCHMARK(GameReloading200Times)->Iterations(1)->Unit(benchmark::kSecond);

// Each stretch has fewer than 100 frames, so its 99th percentile is its slowest.
void GameOpeningScreensForTheFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    ReturningPlayer player;
    player.Start(R"(wait-still
mark start
tap-object "Pause"
wait 1
mark dialog
tap-text "Continue"
tap-object "Shop"
wait 1
mark shop
tap-object "Environments Tab"
wait 1
mark environments
tap-object "ReturnButton"
wait 1
mark level)");
    // Read in the order of the script. The "start" mark keeps the launch out of the "dialog"
    // stretch, and each later one begins where the one before it ended.
    for (const std::string stretch : {"dialog", "shop", "environments", "level"})
      state.counters[stretch + "_ms"] = player.Reach(stretch)["frame_ms"]["p99"].get<double>();
    state.counters["peak_MiB"] = player.MemoryMiB("VmHWM");
  }
}
BENCHMARK(GameOpeningScreensForTheFirstTime)->Iterations(1)->Unit(benchmark::kSecond);

// Processor time, all threads together, in seconds per second while each screen is left alone; and the
// median frame of the level. The stretch before each mark lets the screen settle.
void GameScreensLeftAlone(benchmark::State& state) {
  constexpr int kSeconds = 4;
  // Must be called in the order of the script, and while the screen is still on show, because the
  // processor time is sampled live between the two marks.
  const auto measure = [&](const ReturningPlayer& player, const std::string& screen) {
    player.Reach(screen + "-settled");
    const auto began = WallClock::now();
    const double before = player.ProcessorSeconds();
    const Json frames = player.Reach(screen);
    const double seconds = std::chrono::duration<double>(WallClock::now() - began).count();
    // Divides by the time measured, not by kSeconds, since a mark is noticed a little after it is
    // written. One processor second over four gives 0.25; several busy threads can exceed 1.
    state.counters[screen + "_cores"] = (player.ProcessorSeconds() - before) / seconds;
    if (screen == "level") state.counters["level_frame_p50_ms"] = frames["frame_ms"]["p50"].get<double>();
  };
  // Writes the pair of marks that measure waits for, so both must build the names alike.
  const auto leftAlone = [&](const std::string& screen) {
    return fmt::format("wait 2\nmark {}-settled\nwait {}\nmark {}\n", screen, kSeconds, screen);
  };
  for (auto _ : state) {
    ReturningPlayer newcomer(false);
    // Nothing taps "Accept", so the consent screen stays up throughout.
    newcomer.Start("wait-text \"Accept\"\n" + leftAlone("consent"));
    measure(newcomer, "consent");

    ReturningPlayer player;
    player.Start("wait-still\n" + leftAlone("level") + "tap-object \"Pause\"\n" + leftAlone("pause") +
                 "tap-text \"Continue\"\ntap-object \"Shop\"\n" + leftAlone("shop"));
    for (const char* screen : {"level", "pause", "shop"}) measure(player, screen);
  }
}
BENCHMARK(GameScreensLeftAlone)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kesto
