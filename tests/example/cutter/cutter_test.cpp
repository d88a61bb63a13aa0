/*
 * Plays the cutter example through scripted taps, chops and key presses, then checks its levels,
 * zones, swings, revivals and reported events. The restart test runs the example as two processes
 * on one data folder. The other tests each build an ExampleWorld and reach the running game
 * through the singletons behind Game() and Zones(), so the world must exist before those helpers
 * are called. A level begins with a tap, so kTap comes before the chops.
 */
#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/modules/data_module.h"
#include "engine/storage/files.h"
#include "example/cutter/cut_controller.h"
#include "example/cutter/cutter_game_controller.h"
#include "example/cutter/level_spawner.h"
#include "example/example_world.h"
#include "support/process.h"

namespace kesto::example {
namespace {

using namespace test;
using enum GameEventType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kTap[] = "tap 0.5 0.5\n";

CutterGameController& Game() { return *CutterGameController::Instance; }
const auto& Zones() { return LevelSpawner::Instance->Zones(); }
float Top(const Ref<ZoneMovement>& zone) { return zone->Object().Position().y; }

// The level number goes in first, because entering MainMenu is what makes the game set itself up
// from it.
void BuildLevel(int level) {
  Sdk().DataManager().GetPlayerData().Data().currentLevel = level;
  Sdk().GameStateManager().SetCurrentState(GameState::MainMenu);
}

TEST(Cutter, TheScriptedSessionIsStillThereAfterARestart) {
  const TempDir folder;
  // Both runs get the same folder, so whatever the second one finds was stored there by the first.
  // Exit code 0 is not enough for the first run: it must also print nothing.
  const auto first =
      StartPlaying("kesto-example", folder.Path(), ReadFile(TestData("scripts/cutter.script")).value());
  ASSERT_EQ(first->Wait(), 0) << first->Output();
  EXPECT_EQ(first->Output(), "");
  const auto second = StartPlaying("kesto-example", folder.Path(),
                                   ReadFile(TestData("scripts/cutter_restart.script")).value());
  EXPECT_EQ(second->Wait(), 0) << second->Output();
}

// The expected speed is 2.1 × 1.05^(level − 1), capped at 5: level 10 gives 2.1 × 1.5513 = 3.2578,
// while level 21 would give 5.57 and stays at 5. The size is 1 − 0.005 × level but at least 0.5,
// so level 18 gives 0.91 and level 149 gives 0.5.
TEST(Cutter, LevelsGetLongerFasterAndFiner) {
  const struct {
    int level, cuts;
    float speed, size;
  } cases[] = {{1, 5, 2.1f, 0.995f}, {2, 6, 2.205f, 0.99f}, {10, 8, 3.2578f, 0.95f}, {18, 8, 4.8132f, 0.91f},
               {21, 9, 5, 0.895f},   {149, 11, 5, 0.5f},    {5000, 14, 5, 0.5f}};
  ExampleWorld world;
  for (const auto& [level, cuts, speed, size] : cases) {
    SCOPED_TRACE(level);
    BuildLevel(level);
    const CutterGameController& game = Game();
    EXPECT_THAT((std::vector{game.GameSpeedMultiplier, game.CatchUpSpeedMultiplier, game.MinWhiteZoneSize,
                             game.MaxWhiteZoneSize, game.MinColorZoneSize, game.MaxColorZoneSize}),
                testing::Pointwise(testing::FloatNear(1e-3f),
                                   {speed, 2 * speed, size, 3 * size, size / 2, 1.5f * size}));
    int made = 0;
    // The bound of 20 ends the loop if victory never comes. It lies above the largest expected
    // count, 14, so a level that cannot be won shows up as a wrong number and not as a hang.
    for (; State() != GameState::GameOverVictory && made < 20; ++made) Game().OnSuccessfulCut();
    EXPECT_EQ(made, cuts);
  }
}

TEST(Cutter, ReportsStartAndProgressForTheLevelBeingPlayed) {
  ExampleWorld world;
  BuildLevel(3);
  Sdk().DataManager().GetCurrency().Data().GetCurrencyByID(1).amount = 42;
  EventRecorder events({OnLevelStarted, OnLevelProgress, OnTriggerTrackLevelProgress});
  // Taps on the shop's buttons must not count as the tap that starts the level, so the state is
  // still MainMenu afterwards.
  world.Play("tap-object ShopButton\ntap-object CloseShop");
  EXPECT_EQ(State(), GameState::MainMenu);
  world.Play(kTap);
  EXPECT_THAT(events.Take(), ElementsAre("OnLevelStarted: 3,42"));

  // Level 3 takes seven cuts. The events of the first six are dropped, and the seventh chop
  // reports 6/7 = 0.857 and then 1, each value through both progress events.
  for (int cut = 0; cut < 6; ++cut) world.Play("chop color");
  events.Take();
  world.Play("chop color");
  EXPECT_THAT(events.Take(),
              ElementsAre("OnLevelProgress: 3,0.8571429", "OnTriggerTrackLevelProgress: 3,0.8571429",
                          "OnLevelProgress: 3,1", "OnTriggerTrackLevelProgress: 3,1"));
  EXPECT_EQ(CutterGameController::CurrentLevel(), 4);
}

TEST(Cutter, ARevivalKeepsTheCutsAndIsOfferedOncePerBuild) {
  ExampleWorld world;
  world.Play(std::string(kTap) + "chop color\nchop white\ntap-text Revive\nwatch-ad\nwait 0.1");
  EXPECT_TRUE(Game().RewardedAdWatched());
  // The order matters: "Other" must leave the flag set, and only then may the reset text clear it.
  for (const std::string text : {"Other", "Rewarded_Ad_Watch_Reset"}) {
    Sdk().GameEventManager().DispatchGameEvent(OnCoreGameEvent, {text});
    EXPECT_EQ(Game().RewardedAdWatched(), text == "Other");
  }

  // Level 1 takes five cuts, so 0.2 is the single cut made before the revival, still counted after
  // it. Continue then clears the zones, and a miss in the next attempt offers Revive again.
  EventRecorder events({OnLevelProgress});
  world.Play("chop white\ntap-text Continue\nwait 0.1");
  EXPECT_THAT(events.Take(), ElementsAre("OnLevelProgress: 1,0.2"));
  EXPECT_THAT(Zones(), IsEmpty());
  world.Play(std::string(kTap) + "chop white");
  EXPECT_TRUE(ui::IsTextVisible("Revive"));
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(Cutter, ZonesFormOneAlternatingColumnThatClosesAfterACut) {
  ExampleWorld world;
  const auto widestGap = [] {
    float widest = 0;
    // Neighbours touch when a zone's position less its height equals the position of the zone
    // before it in the list. The widest difference therefore tells whether the whole column is
    // closed.
    for (size_t i = 1; i < Zones().size(); ++i)
      widest = std::max(widest, std::abs(Top(Zones()[i]) - Zones()[i]->Height() - Top(Zones()[i - 1])));
    return widest;
  };
  world.Play(std::string(kTap) + "wait 10");
  for (bool white = true; const auto& zone : Zones()) {
    EXPECT_EQ(zone->Object().Get<CutZone>()->zoneType == CutZone::ZoneType::WHITE, white);
    EXPECT_GE(zone->Height(), 2 * (white ? Game().MinWhiteZoneSize : Game().MinColorZoneSize));
    EXPECT_LE(zone->Height(), 2 * (white ? Game().MaxWhiteZoneSize : Game().MaxColorZoneSize));
    white = !white;
  }
  EXPECT_LT(widestGap(), 1e-3);

  // The height and the position are read before the cut, since DestroyZone takes the zone out of
  // the column. The Ref lets the test notice later that the lowest zone is gone.
  const Ref<ZoneMovement> lowest = Zones()[0];
  const float cutHeight = Zones()[1]->Height(), lowestTop = Top(lowest);
  LevelSpawner::Instance->DestroyZone(Zones()[1]->Object());
  world.Step();
  // One frame narrows the gap by speed times catch-up speed over 30 frames, 2.1 × 4.2 / 30 =
  // 0.294. After 1 + 29 frames the gap is closed, while the lowest zone has moved 2.1 units at its
  // normal pace.
  EXPECT_NEAR(widestGap(), cutHeight - 2.1f * 4.2f / 30, 1e-3);
  world.Step(29);
  EXPECT_LT(widestGap(), 1e-3);
  EXPECT_NEAR(Top(lowest), lowestTop - 2.1f, 1e-3);

  float lastBottom = 0;
  ASSERT_TRUE(world.RunUntil([&] {
    // A destroyed zone can no longer be asked for its position, so the last value seen is kept
    // from frame to frame.
    if (lowest) lastBottom = Top(lowest) + lowest->Height();
    return !lowest;
  }));
  EXPECT_NEAR(lastBottom, -30, 0.1);
}

TEST(Cutter, TheLineShowsItsTargetAndASwingCannotBeHurried) {
  ExampleWorld world;
  const CutController& cutter = *CutController::Instance;
  world.Play(kTap);
  EXPECT_TRUE(cutter.hitAvailable) << "the tap that starts the level is no swing";
  // The first tap swings and the second falls into that swing. Had the second been remembered, the
  // axe would start again once a hit is available, and two frames later it would not be in "Idle".
  world.Play(std::string(kTap) + kTap);
  EXPECT_FALSE(cutter.hitAvailable);
  ASSERT_TRUE(world.RunUntil([&] { return cutter.hitAvailable; }));
  world.Step(2);
  EXPECT_EQ(cutter.axe->CurrentState(), "Idle");
  EXPECT_EQ(State(), GameState::CoreGame);

  const LineRenderer& line = *cutter.Object().Get<LineRenderer>();
  ASSERT_TRUE(world.RunUntil([&] { return line.color == Color{1, 0, 0}; }));
  EXPECT_EQ(CutController::GetHitTypeFromObject(cutter.ObjectOnLine()), CutController::HitType::COLOR_ZONE);
  ASSERT_TRUE(world.RunUntil([&] { return line.color == kWhite; }));
  EXPECT_EQ(CutController::GetHitTypeFromObject(cutter.ObjectOnLine()), CutController::HitType::WHITE_ZONE);
}

TEST(Cutter, TheDebugKeysFindWhatTheyName) {
  ExampleWorld world;
  // Key names with a space need quotes in a script, unlike the single letters below. The checks
  // look at the end result of the whole sequence of keys, so a changed order may change the
  // selected item.
  for (const char* key : {"0", "1", "4", "6", "7", "8", "9"})
    world.Play(fmt::format("key \"Keypad {}\"", key));
  EXPECT_EQ(Economics().GetSelectedItem()->ItemName, "Rare Sword2");
  world.Play("key \"Keypad 5\"\nkey T\nkey A\nkey R\nwait 1");
  EXPECT_EQ(Economics().GetUnlockedItems().size(), 3);
  EXPECT_TRUE(world.Logged("We Draw "));
  EXPECT_THAT(world.Errors(), IsEmpty());
}

}  // namespace
}  // namespace kesto::example
