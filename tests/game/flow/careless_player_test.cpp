// A player who taps twice, too early or in the wrong place must not end up stuck or lose anything.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect.h"
#include "game/cars/car_controller.h"
#include "game/coins/coin_manager.h"
#include "game/flow/scenes.h"
#include "game/level/level_data.h"
#include "game/panels/ui_manager.h"
#include "game/panels/win_panel.h"
#include "game/puzzle/tow_container.h"
#include "game/puzzle/truck_manager.h"
#include "game/shop/shop_scene.h"
#include "services/mediation/test_ads.h"
#include "support/event_recorder.h"
#include "support/game_world.h"
#include "support/level_solver.h"

namespace kesto::tow {
namespace {

using test::GameWorld;
using enum GameEventType;

void TapAt(Vec2 point, bool isSecondTap = false) {
  Input().Push({.kind = InputEvent::Kind::Press, .position = point, .isSecondTap = isSecondTap});
  Input().Push({.kind = InputEvent::Kind::Release, .position = point});
}

Vec2 CenterOf(std::string_view widget) { return ui::RectOf(*Scene().FindByName(widget)).ScreenCenter(); }

// The cars, the slots, the rotate button and a piece of bare ground.
std::vector<Vec2> PointsOfTheLevel() {
  std::vector<Vec2> points{Screen().Size() * Vec2(0.03f, 0.4f)};
  const auto add = [&](const SceneObject& object) {
    points.push_back(Camera::Main()->WorldToScreen(object.Position()));
  };
  for (const CarController* car : Scene().FindAll<CarController>()) add(car->Object());
  for (const TowContainer* slot : Scene().FindAll<TowContainer>()) add(*slot->stopTransform);
  if (Scene().FindByName("RotateButton")) points.push_back(CenterOf("RotateButton"));
  return points;
}

void FollowTheHand(GameWorld& world) {
  for (int seconds = 0; seconds < 30 && !world.Game().levelCompleted; ++seconds) {
    if (Scene().FindByName("Hand")) TapAt(CenterOf("Hand"));
    world.Run(1);
  }
}

TEST(CarelessPlayer, CanAlwaysFinishTheTutorialByFollowingTheHand) {
  for (int seed = 0; seed < 8; ++seed) {
    SCOPED_TRACE(seed);
    GameWorld world({.stored = {{"Level", seed % 2}}});
    Random random(seed);
    for (int taps = random.Range(5, 60); taps > 0 && !world.Game().levelCompleted; --taps) {
      const std::vector<Vec2> points = PointsOfTheLevel();
      TapAt(points[random.Range(0, std::ssize(points))]);
      world.Step(random.Range(1, 10));
    }
    FollowTheHand(world);
    EXPECT_TRUE(world.Game().levelCompleted);
  }
}

TEST(CarelessPlayer, ADoubleTapOnSkipDoesNotCloseTheAdThatItOpens) {
  GameWorld world({.stored = {{"Level", 4}}});
  ASSERT_TRUE(world.RunUntil([] { return AdsController::Instance->RewardedReadyToShow(); }));
  const Vec2 skip = CenterOf("Skip");
  TapAt(skip);
  world.Run(0.2);
  TapAt(skip, /*isSecondTap=*/true);
  world.Play("wait 0.2\nwatch-ad\nwait-text \"Level 6\"");
}

// An impatient player taps a rewarded button twice. The ad's close button lies where the game panel has
// Skip, and its install button where the shop has its free coins; the second tap must neither end the ad
// before it has paid nor count as a click on it.
TEST(CarelessPlayer, AQuickSecondTapOnARewardedButtonReachesNothingOfTheAdItOpened) {
  struct Case {
    const char* button;
    const char* reach;
    std::function<bool()> paid;
  };
  const Case cases[] = {
      {"Skip", "", [] { return Prefs().GetInt("Level") == 3; }},
      {"Free coins", "tap-object \"Shop\"\nwait-text \"Free coins\"\nwait 1",
       [] { return CoinManager::GetCoin() == 150; }},
  };
  for (const auto& [button, reach, paid] : cases) {
    for (const double secondsLater : {0.1, 0.3, 0.6}) {
      SCOPED_TRACE(testing::Message() << button << " tapped again " << secondsLater << " s later");
      GameWorld world({.stored = {{"Level", 2}}});
      ASSERT_TRUE(world.RunUntil([] { return AdsController::Instance->RewardedReadyToShow(); }));
      world.Play(reach);
      const Vec2 point = Scene().FindByName(button) ? CenterOf(button) : ui::TapPointOfText(button).value();
      TapAt(point);
      world.Run(secondsLater);
      TapAt(point);
      world.Run(0.2);
      EXPECT_FALSE(world.Logged("OnRewardedVideoClicked"));
      if (!Scene().Find<FullScreenTestAd>()) {
        ADD_FAILURE() << "the ad was closed";
        continue;
      }
      world.Play("watch-ad\nwait 1");
      EXPECT_TRUE(paid());
    }
  }
}

// A press, and its release in the next frame, which is the frame of the click.
void ClickAt(GameWorld& world, Vec2 point) {
  Input().Push({.kind = InputEvent::Kind::Press, .position = point});
  world.Step();
  Input().Push({.kind = InputEvent::Kind::Release, .position = point});
  world.Step();
}

// The frames between a click that takes its button away and a tap at the same spot, and whether the tap
// is held; a second later it is taken as the player means it.
constexpr std::pair<int, bool> kSecondTapFrames[] = {{14, true}, {27, true}, {29, true}, {30, false}};

// A player closes an interstitial that came with a retry and taps again where its Close button was, on
// Replay or Skip of the level beneath. Pause, elsewhere, takes its tap at once.
TEST(CarelessPlayer, ASlowSecondTapOnAClosedAdsButtonReachesNothingBeneath) {
  for (const auto& [frames, held] : kSecondTapFrames) {
    SCOPED_TRACE(testing::Message() << "tapped again " << frames << " frames later");
    GameWorld world({.stored = {{"Level", 3}}, .remoteValues = test::kEagerAds});
    world.Run(5);
    world.Play("tap-object \"Replay\"\nwait-object \"TestInterstitialAd\"");
    ASSERT_TRUE(world.RunUntil([] { return Scene().Find<FullScreenTestAd>()->IsCompleted(); }));
    const Vec2 close = ui::TapPointOf(*Scene().Find<FullScreenTestAd>()->closeButton).value();
    test::EventRecorder events({OnLevelFailed, OnSkipLevelRewardApplied});
    ClickAt(world, close);
    world.Step(frames - 1);
    ASSERT_FALSE(Scene().Find<FullScreenTestAd>());
    const std::string beneath = ui::PressHandlerOf(ui::HitTest(close))->name;
    ASSERT_TRUE(beneath == "Replay" || beneath == "Skip") << beneath;
    TapAt(close);
    world.Run(1);

    EXPECT_EQ(!events.Take().empty() || Scene().Find<FullScreenTestAd>(), !held) << beneath;
  }
  GameWorld world({.stored = {{"Level", 3}}, .remoteValues = test::kEagerAds});
  world.Run(5);
  world.Play("tap-object \"Replay\"\nwatch-ad");
  TapAt(CenterOf("Pause"));
  world.Step(2);
  EXPECT_TRUE(Scene().FindByName("PausePanel"));
}

// One tap, one scene change: a second tap on Replay within a second of the first reaches nothing of the
// next attempt. Pause, elsewhere, takes its tap in the next attempt's first frame, and in a run's first.
TEST(CarelessPlayer, AfterASceneChangeOnlyASecondTapAtTheSameSpotIsHeld) {
  for (const auto& [frames, held] : kSecondTapFrames) {
    SCOPED_TRACE(testing::Message() << "Replay tapped again " << frames << " frames later");
    GameWorld world({.stored = {{"Level", 2}}});
    world.Run(1);
    test::EventRecorder events({OnLevelFailed});
    const Vec2 replay = CenterOf("Replay");
    ClickAt(world, replay);
    world.Step(frames - 1);
    TapAt(replay);
    world.Run(1);
    EXPECT_EQ(events.Take().size(), held ? 1u : 2u);
  }
  for (const bool afterAReplay : {false, true}) {
    SCOPED_TRACE(afterAReplay ? "after a Replay" : "in the run's first attempt");
    GameWorld world({.stored = {{"Level", 2}}});
    if (afterAReplay) {
      world.Run(1);
      ClickAt(world, CenterOf("Replay"));
    }
    TapAt(CenterOf("Pause"));
    world.Step(2);
    EXPECT_TRUE(Scene().FindByName("PausePanel"));
  }
}

// The script ends as the last car sets off for the truck.
void MakeTheWinningMoves(GameWorld& world) {
  world.Play(test::ScriptOf(test::Solve(LoadAsset<LevelData>(world.LevelAsset())).value()));
}

bool TruckHasTakenTheLoad() { return Scene().Find<TruckManager>()->HasWon(); }

// Quick enough to be meant for one button, though too far apart for the window to call them a double tap.
void TapTwice(GameWorld& world, const char* button) {
  const Vec2 point = CenterOf(button);
  TapAt(point);
  world.Run(0.15);
  TapAt(point);
  world.Run(3);
}

TEST(CarelessPlayer, TwoQuickTapsOnAButtonThatLeavesTheSceneCountOnce) {
  struct Case {
    bool creative;
    std::vector<const char*> buttons;
    std::vector<std::string> reported;
  };
  const Case cases[] = {
      {true, {"Skip"}, {"OnSkipLevelRewardApplied: ", "OnLevelStarted: 4,0"}},
      {true, {"Replay"}, {"OnLevelStarted: 3,0"}},
      {false, {"Replay"}, {"OnLevelFailed: 2,0", "OnLevelStarted: 3,0"}},
      // The way back lies where the game panel has its pause button.
      {false, {"Shop", "ReturnButton"}, {"OnLevelStarted: 3,0"}},
  };
  for (const auto& [creative, buttons, reported] : cases) {
    SCOPED_TRACE(testing::Message() << buttons.back() << (creative ? " in the creative build" : ""));
    GameWorld world({.stored = {{"Level", 2}}, .creative = creative});
    world.Run(1);
    test::EventRecorder events({OnLevelStarted, OnLevelFailed, OnSkipLevelRewardApplied});
    for (const char* button : buttons) TapTwice(world, button);
    EXPECT_EQ(events.Take(), reported);
    EXPECT_EQ(Scene().ActiveIndex(), kGameScene);
    EXPECT_FALSE(Scene().FindByName("PausePanel"));
  }
}

// From the frame after the truck takes the load to well after the level counts as completed.
TEST(CarelessPlayer, NoButtonOfTheGamePanelThrowsAWinAwayOnceTheTruckHasTakenTheLoad) {
  const double secondsAfterTheLoad[] = {0, 0.2, 0.6, 0.93, 1.5};
  for (const char* button : {"Replay", "Shop", "Skip", "Pause"}) {
    for (const double seconds : secondsAfterTheLoad) {
      SCOPED_TRACE(testing::Message() << button << " " << seconds << " s after the load");
      GameWorld world({.stored = {{"Level", 2}}});
      ASSERT_TRUE(world.RunUntil([] { return AdsController::Instance->RewardedReadyToShow(); }));
      test::EventRecorder events({OnLevelFailed, OnLevelPassed, OnSkipLevelRewardApplied});
      MakeTheWinningMoves(world);
      ASSERT_TRUE(world.RunUntil(TruckHasTakenTheLoad));
      world.Run(seconds);
      TapAt(CenterOf(button));
      world.Run(4);

      EXPECT_EQ(Scene().ActiveIndex(), kGameScene);
      EXPECT_FALSE(Scene().Find<FullScreenTestAd>());
      EXPECT_TRUE(ui::IsTextVisible("Continue"));
      EXPECT_FALSE(Scene().FindByName("PausePanel"));
      EXPECT_EQ(Prefs().GetInt("Level"), 3);
      EXPECT_EQ(Prefs().GetInt("IsReply"), 0);
      EXPECT_THAT(events.Take(), testing::ElementsAre("OnLevelPassed: 3,0"));
    }
  }
}

// Frames from the end of the winning moves to the one in which the truck takes the load; the same in every
// run of the same level, since the clock and the generator are the world's.
int FramesToTheLoad() {
  GameWorld world({.stored = {{"Level", 2}}});
  MakeTheWinningMoves(world);
  int frames = 0;
  for (; !TruckHasTakenTheLoad(); ++frames) world.Step();
  return frames;
}

// A press on a button of the game panel in any frame around the load, let go of one or two frames later:
// what the button does takes effect, or the win stands, but never both, whatever the order in which the
// level's behaviours run.
TEST(CarelessPlayer, APressAroundTheFrameOfTheLoadEitherActsBeforeTheWinOrNotAtAll) {
  struct Case {
    const char* button;
    // What it leaves when let go of before the win: the shop; a retry; an ad; the pause panel.
    bool leavesTheLevel, retries, opensAnAd, pauses;
  };
  const Case cases[] = {
      {"Replay", true, true, false, false},
      {"Shop", true, false, false, false},
      {"Skip", false, false, true, false},
      {"Pause", false, false, false, true},
  };
  const int toTheLoad = FramesToTheLoad();
  const auto push = [](InputEvent::Kind kind, Vec2 point) {
    Input().Push({.kind = kind, .position = point});
  };
  for (const auto& [button, leavesTheLevel, retries, opensAnAd, pauses] : cases) {
    for (int pressed = -3; pressed <= 3; ++pressed) {
      for (const int held : {1, 2}) {
        SCOPED_TRACE(testing::Message()
                     << button << " pressed " << pressed << " frames from the load, for " << held);
        GameWorld world({.stored = {{"Level", 2}}});
        ASSERT_TRUE(world.RunUntil([] { return AdsController::Instance->RewardedReadyToShow(); }));
        test::EventRecorder events({OnLevelFailed, OnLevelPassed, OnSkipLevelRewardApplied});
        MakeTheWinningMoves(world);
        world.Step(toTheLoad - 1 + pressed);
        const Vec2 point = CenterOf(button);
        push(InputEvent::Kind::Press, point);
        world.Step(held);
        push(InputEvent::Kind::Release, point);
        // The release reaches the button in the next frame, which may be the load's own.
        ASSERT_EQ(TruckHasTakenTheLoad(), pressed + held > 0);
        world.Run(4);

        const bool acted = pressed + held < 0, won = !(acted && leavesTheLevel);
        std::vector<std::string> reported;
        if (won) reported = {"OnLevelPassed: 3,0"};
        if (acted && retries) reported = {"OnLevelFailed: 2,0"};
        EXPECT_EQ(Scene().ActiveName(), acted && leavesTheLevel && !retries ? kShopScene : "GameScene");
        EXPECT_EQ(Prefs().GetInt("Level"), won ? 3 : 2);
        EXPECT_EQ(Prefs().GetInt("IsReply"), acted && retries ? 1 : 0);
        EXPECT_EQ(events.Take(), reported);
        EXPECT_EQ(Scene().Find<FullScreenTestAd>() != nullptr, acted && opensAnAd);
        EXPECT_EQ(Scene().FindByName("PausePanel") != nullptr, acted && pauses);
      }
    }
  }
}

TEST(CarelessPlayer, ASkipAskedForAsTheLastCarDrivesInLeavesTheWinStanding) {
  GameWorld world({.stored = {{"Level", 2}}});
  ASSERT_TRUE(world.RunUntil([] { return AdsController::Instance->RewardedReadyToShow(); }));
  test::EventRecorder events({OnLevelPassed, OnSkipLevelRewardApplied});
  MakeTheWinningMoves(world);
  TapAt(CenterOf("Skip"));
  ASSERT_TRUE(world.RunUntil(TruckHasTakenTheLoad));
  ASSERT_TRUE(Scene().Find<FullScreenTestAd>());
  world.Play("watch-ad\nwait 3");

  EXPECT_THAT(events.Take(), testing::ElementsAre("OnLevelPassed: 3,0"));
  EXPECT_TRUE(ui::IsTextVisible("Continue"));
  EXPECT_EQ(Prefs().GetInt("Level"), 3);
}

// The won panel comes up under a finger that was busy with the level, or with a panel over it: the rate-us
// question of the second level, the offer of a special level. Such a tap must neither claim nor leave the
// level.
TEST(CarelessPlayer, TheWonPanelTakesNoTapMeantForWhatCameBefore) {
  struct Case {
    int passed;
    const char* tappedTwice;  // None: one tap where Continue is, as the panel comes up.
  };
  const Case cases[] = {{3, nullptr}, {1, "Not Now"}, {9, "No Thanks"}};
  for (const auto& [passed, tappedTwice] : cases) {
    SCOPED_TRACE(tappedTwice ? tappedTwice : "a tap as the panel comes up");
    GameWorld world({.stored = {{"Level", passed}}});
    world.Run(1);
    if (passed == 1) {
      FollowTheHand(world);
      world.Run(2.5);
    } else {
      world.Win();
    }
    if (tappedTwice) {
      world.Play(fmt::format("wait-text \"{}\"\nwait 1", tappedTwice));
      const Vec2 point = ui::TapPointOfText(tappedTwice).value();
      TapAt(point);
      world.Run(0.15);
      TapAt(point);
    } else {
      TapAt(ui::RectOf(Managers::UIManager::InScene().WinPanel().continueButton->Object()).ScreenCenter());
    }
    world.Run(3);
    EXPECT_TRUE(ui::IsTextVisible("Well Done!"));
    EXPECT_FALSE(Scene().FindByName("IgnorePanel"));
    EXPECT_FALSE(Scene().Find<FullScreenTestAd>());
  }
}

// The customization screen of the creative build restarts the level as it closes.
TEST(CarelessPlayer, ClosingTheCustomizationAfterTheLoadIsTakenLeadsToTheWonPanel) {
  for (const double secondsAfterTheLoad : {0.5, 4.0}) {
    SCOPED_TRACE(testing::Message() << "closed " << secondsAfterTheLoad << " s after the load");
    GameWorld world({.stored = {{"Level", 2}}, .creative = true});
    MakeTheWinningMoves(world);
    TapAt(CenterOf("Customize"));
    ASSERT_TRUE(world.RunUntil(TruckHasTakenTheLoad));
    world.Run(secondsAfterTheLoad);
    world.Play("tap-object \"CloseCustomization\"\nwait 3");

    ASSERT_TRUE(ui::IsTextVisible("Continue"));
    EXPECT_EQ(Prefs().GetInt("Level"), 3);
    world.Play("tap-text \"Continue\"\nwait-text \"Level 4\"");
  }
}

}  // namespace
}  // namespace kesto::tow
