#include <fmt/format.h>

#include "app/installation.h"
#include "engine/storage/files.h"

namespace kesto::test {
namespace {

constexpr int kSteps = 900;
// Controls are left alone for a spell now and then, or every level would be abandoned before a car has moved.
constexpr int kSpell = 60;

std::string RandomStep(Random& random, bool aimsAtControls) {
  const auto point = [&] { return fmt::format("{:.3f} {:.3f}", random.Value(), random.Value()); };
  const auto oneOf = [&](std::vector<std::string> words) {
    return words[random.Range(0, std::ssize(words))];
  };
  const auto wait = [&](float longest) { return fmt::format("wait {:.2f}", random.Range(0.f, longest)); };

  const int roll = random.Range(0, 100);
  if (roll < 50)
    return fmt::format("tap-any-{} {}", aimsAtControls ? "control" : "collider", random.Range(0, 1'000'000));
  if (roll < 60) return "tap " + point();
  if (roll < 66) return "drag " + point() + " " + point();
  if (roll < 68) return fmt::format("wheel {} {}", point(), random.Range(-9, 10));
  if (roll < 75)
    return "key " +
           oneOf({"Space", "Escape", "Return", "Backspace", fmt::format("{:c}", random.Range('A', 'Z' + 1))});
  if (roll < 78) return "pause\n" + oneOf({wait(1), wait(400), "tap " + point()}) + "\nresume";
  if (roll < 80) return oneOf({"offline", "online", "online"});
  if (roll < 82) return "ad-network " + oneOf({"fill", "fill", "fill", "no-fill", "fail-to-play", "expire"});
  if (roll < 85) return "watch-ad-if-shown";
  return wait(2);
}

struct Outset {
  std::string name, program;
  std::vector<std::string> options;
  PreferenceChanges stored;
  std::string firstSteps;
  // Remote values, as a JSON object.
  std::string remote;
};

std::vector<Outset> Outsets() {
  const std::string openShop = kReachLevel + "tap-object \"Shop\"\n";
  const std::string accept = "tap-text \"Accept\"\n";
  // Otherwise the random player, too slow to win, would never see an interstitial.
  const std::string everyInterstitial =
      R"({"secondsBeforeFirstInterstitialFirstSession": 0, "secondsBeforeFirstInterstitial": 0,
          "secondsNeededForNextInterstitial": 0, "interstitialAdFrequency": 1, "ReplyInterval": 0})";
  return {
      {"FirstStart", "tow-puzzle"},
      {"LateLevel", "tow-puzzle", {}, {{"Level", 24}}, kReachLevel},
      {"SpecialLevel", "tow-puzzle", {}, {{"Level", 5}, {"SpecialLevel", 1}}, kReachLevel},
      {"WinPanel", "tow-puzzle", {}, {{"Level", 3}}, kReachLevel + WinningSteps("levels/04")},
      {"SkinOffer", "tow-puzzle", {}, {{"Level", 4}}, kReachLevel + WinningSteps("levels/05")},
      {"Shop", "tow-puzzle", {}, {{"Level", 3}, {"CoinCount", 5000}}, openShop},
      {"Creative", "tow-puzzle", {"--creative"}, {{"Level", 8}, {"CoinCount", 5000}}, kReachLevel},
      {"DebugPanel", "tow-puzzle", {"--debug-panel"}, {{"Level", 3}}, kReachLevel},
      {"Interstitials", "tow-puzzle", {}, {{"Level", 5}}, kReachLevel, everyInterstitial},
      {"Cutter", "kesto-example", {"--scene", "cutter"}, {}, accept},
      {"Screens", "kesto-example", {"--scene", "screens"}, {}, accept},
  };
}

class RandomInput : public testing::TestWithParam<Outset> {};

TEST_P(RandomInput, BreaksNothing) {
  const Outset& outset = GetParam();
  Random random(SeededRandom().Next() + std::hash<std::string>()(outset.name));
  std::string script = outset.firstSteps;
  for (int i = 0; i < kSteps; ++i) script += RandomStep(random, i / kSpell % 3 != 1) + "\n";

  // The game's own chances, such as the shop's random picks and the daily spin, vary with the seed too.
  std::vector<std::string> options = outset.options;
  options.insert(options.end(), {"--seed", std::to_string(random.Range(1, 1'000'000))});

  const Installation game(outset.program);
  game.Store(outset.stored);
  if (!outset.remote.empty()) {
    WriteFileAtomically(game.DataDir() / "remote.json", outset.remote);
    options.insert(options.end(), {"--remote-config", game.DataDir() / "remote.json"});
  }
  EXPECT_TRUE(game.Plays(script, options));
}

INSTANTIATE_TEST_SUITE_P(From, RandomInput, testing::ValuesIn(Outsets()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace kesto::test
