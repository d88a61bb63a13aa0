/*
 * Checks the panels that follow a win, and the pause and failed panels, by what the player can see
 * and tap and by the coins left at the end. The tests usually start the win's routine directly,
 * answer the panel by taps or a script, and wait for the next attempt before they read the
 * balance. Panels that come up by themselves hold back taps for a while through TapHold, so a test
 * that taps near the end of that time has to count frames exactly. A stored Level counts the
 * levels passed: with 4 stored, it is level 5 that is won.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/runtime/clock.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/tree.h"
#include "game/cars/car_catalogue.h"
#include "game/coins/coin_manager.h"
#include "game/panels/offers.h"
#include "game/panels/rate_us_controller.h"
#include "game/panels/simple_panels.h"
#include "game/panels/tap_hold.h"
#include "game/panels/ui_manager.h"
#include "game/panels/win_panel.h"
#include "support/game_world.h"

namespace kesto::tow {
namespace {

using test::GameWorld;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Lt;

bool IsShown(const char* panel) { return Scene().FindByName(panel) != nullptr; }

// Wins without solving the puzzle. After 2.1 seconds the panel that follows the win is up and the
// pay has been settled on the game.
void CompleteLevel(GameWorld& world) {
  world.Game().StartRoutine(world.Game().LevelCompleted());
  world.Run(2.1);
}

// One level pays from 100 up to, but not including, 130 coins, so two pay from 200 to below 260.
// The ranges for one and two do not meet, which tells a single payment from a double one.
auto PaysFor(int levels) { return AllOf(Ge(100 * levels), Lt(130 * levels)); }

TEST(RewardSlider, MultiplierFollowsTheZoneUnderTheMarker) {
  // The zones mirror each other around the middle, and a bound belongs to the better zone on both
  // sides: 0.2 and 0.8 pay 3, 0.425 and 0.575 pay 5.
  const std::pair<float, int> cases[] = {{0, 2},      {0.19f, 2}, {0.2f, 3}, {0.42f, 3}, {0.425f, 5},
                                         {0.575f, 5}, {0.58f, 3}, {0.8f, 3}, {0.81f, 2}, {1, 2}};
  for (auto [marker, multiplier] : cases) EXPECT_EQ(MultiplierAt(marker), multiplier) << marker;
}

TEST(RewardSlider, SweepsThereAndBackAndPaysWhatItShowedWhenStopped) {
  GameWorld world({.stored = {{"Level", 2}}});
  CompleteLevel(world);
  const WinPanelRewarded& offer = *Scene().Find<WinPanelRewarded>();
  world.Run(1.5);
  // At about 0.4 the marker is in the zone that triples, which ends just before 0.425. The amount
  // expected below rests on this.
  EXPECT_NEAR(offer._slider->Value(), 0.4f, 0.08f);

  world.Play("tap-object \"Claim\"");
  // Read after the tap has stopped the slider. Watching the ad must not change this amount any
  // more, and the balance has to match it in the end.
  const int shown = std::stoi(offer.rewardedButtonText->Text());
  EXPECT_EQ(shown, world.Game().levelEndCoin * 3);
  world.Play("watch-ad");
  EXPECT_TRUE(ui::IsTextVisible(fmt::format("+{}", shown)));
  EXPECT_FALSE(ui::TapPointOfText("Continue"));
  world.AwaitNextAttempt();
  EXPECT_EQ(CoinManager::GetCoin(), shown);
}

TEST(RewardSlider, ShowsTheAmountFromItsSecondStep) {
  GameWorld world({.stored = {{"Level", 2}}});
  world.Game().StartRoutine(world.Game().LevelCompleted());
  // The offer is still inactive at this point, so the search has to include inactive objects.
  const WinPanelRewarded& offer = *Scene().Find<WinPanelRewarded>(Search::IncludeInactive);
  ASSERT_TRUE(world.RunUntil([] { return IsShown("WinPanel"); }));
  std::vector<std::string> shown;
  // The text is read before each step, so the first entry is from the frame in which the panel
  // appears and the second from the frame after it.
  for (int frame = 0; frame < 2; ++frame, world.Step()) shown.push_back(offer.rewardedButtonText->Text());
  // The marker sets out from the zone that doubles, hence twice the level's coins.
  EXPECT_THAT(shown, ElementsAre("", std::to_string(world.Game().levelEndCoin * 2)));
}

TEST(RewardSlider, AWellTimedTapPaysFivefold) {
  GameWorld world({.stored = {{"Level", 2}}});
  world.PlayScript("multiplier");
  EXPECT_THAT(CoinManager::GetCoin(), PaysFor(5));
}

TEST(WinPanel, ShakesItsRewardedButtonOnlyForAPlayerShortOfCoins) {
  // One coin below the limit and exactly at it. RemoveCoin is given the balance less the wanted
  // amount, which is negative here and so adds coins: 110 less 1499 takes away -1389.
  for (const int coins : {1499, 1500}) {
    GameWorld world({.stored = {{"Level", 2}}});
    world.Game().StartRoutine(world.Game().LevelCompleted());
    // What the panel finds as it appears, the level's own coins included.
    Scene().Find<CoinManager>()->RemoveCoin(CoinManager::GetCoin() - coins);
    world.Run(2.1);
    EXPECT_TRUE(ui::IsTextVisible(std::to_string(coins)));
    // The shaking does not have to start together with the panel, so the test allows it some time.
    world.Run(1.5);
    EXPECT_EQ(IsTweening(*Scene().FindByName("Claim")), coins < 1500);
  }
}

TEST(WinPanel, FillRoundsAHalfToTheEvenPercent) {
  GameWorld world;
  WinPanel& panel = Managers::UIManager::InScene().WinPanel();
  // The exact values are 12.5, 25 and 37.5: the first half goes down to 12 and the last one up to
  // 38.
  for (const char* text : {"% 12", "% 25", "% 38"}) {
    panel.CalculateFillValue(12.5f);
    EXPECT_EQ(panel.percentText->Text(), text);
  }
  // The stored value is the exact sum as a fraction, 3 * 12.5 / 100, so the rounding touches the
  // text alone and does not add up.
  EXPECT_EQ(Prefs().GetFloat("FillValue"), 0.375f);
}

TEST(Offers, TakeTheWonPanelsPlaceByLevelAndPeriod) {
  // The level won, the fetched period and the panel expected. A period of 0 cannot be divided by
  // and a negative one has no meaning, so both leave the won panel in place.
  const std::tuple<int, int, const char*> cases[] = {{4, 5, "WinPanel"},
                                                     {15, 5, "SkinOfferPanel"},
                                                     {6, 3, "SpecialOfferPanel"},
                                                     {5, 0, "WinPanel"},
                                                     {5, -5, "WinPanel"}};
  for (const auto& [level, period, expected] : cases) {
    // Doubled braces stand for single ones in a format string, so a period of 5 gives
    // {"SpecialOfferPeriod": 5}.
    GameWorld world({{{"Level", level - 1}}, fmt::format(R"({{"SpecialOfferPeriod": {}}})", period)});
    CompleteLevel(world);
    // Looks at all three panels, so that one shown in addition to the expected one fails as well.
    for (const std::string_view panel : {"WinPanel", "SkinOfferPanel", "SpecialOfferPanel"}) {
      EXPECT_EQ(IsShown(panel.data()), panel == expected) << panel << " after level " << level;
    }
  }
}

TEST(Offers, TheSkinIsOneThatIsLockedAndIsWornAndOwnedFromTheNextLevel) {
  test::GameSetup setup{.stored = {{"Level", 4}, {"CarID", 2}}};
  // Of the ids 0 to 8 only 2 and 6 get no unlock flag. As 2 is set as the CarID, the offer must
  // settle on 6.
  for (const int id : {0, 1, 3, 4, 5, 7, 8}) setup.stored["UnlockCar" + std::to_string(id)] = 1;
  GameWorld world(setup);
  world.PlayScript("skin_offer");
  EXPECT_EQ(DataAssets::CarObject::Get().CurrentSkin, &DataAssets::CarObject::Get().allSkins[6]);
  EXPECT_EQ(Prefs().GetInt("CurrentIDCar"), 6);
  EXPECT_EQ(Prefs().GetInt("UnlockCar6"), 1);
  EXPECT_THAT(CoinManager::GetCoin(), PaysFor(1));

  // Sets up another win at which a skin would be offered. As 6 is now owned too, none is left to
  // offer.
  world.Game()._level = 15;
  CompleteLevel(world);
  EXPECT_TRUE(IsShown("WinPanel")) << "with every skin owned";
}

TEST(Offers, TheSpecialLevelIsPlayedBetweenTwoNormalOnes) {
  GameWorld world({.stored = {{"Level", 9}}});
  world.PlayScript("special_offer");
  // Level 10 is won, the special level comes in between, and level 11 follows. Both wins pay, so
  // the balance holds two levels' worth.
  EXPECT_EQ(world.LevelAsset(), "levels/11");
  EXPECT_THAT(CoinManager::GetCoin(), PaysFor(2));
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(Offers, TheSpecialOneShowsItsLevelAndCanBeRefusedAfterThreeSeconds) {
  GameWorld world({.stored = {{"Level", 9}, {"SpecialID", 3}}});
  CompleteLevel(world);
  const SpecialOfferPanel& offer = *Scene().Find<SpecialOfferPanel>();
  EXPECT_EQ(offer._specialLevelImage->sprite, offer.sprite[1]);
  // The refusal appears between 2.7 and 3.1 seconds after CompleteLevel has returned.
  world.Run(2.7);
  EXPECT_FALSE(ui::IsTextVisible("No Thanks"));
  world.Run(0.4);
  EXPECT_TRUE(ui::IsTextVisible("No Thanks"));
}

TEST(Offers, ATakenOfferPlaysNoSecondAdWhileTheNextLevelLoads) {
  // With 9 levels passed the special offer comes up, with 4 the skin offer; each has its own text
  // on the button.
  for (const auto& [level, button] : {std::pair{9, "Play"}, {4, "Get It"}}) {
    GameWorld world({.stored = {{"Level", level}}});
    CompleteLevel(world);
    world.Play(fmt::format("tap-text \"{}\"\nwatch-ad", button));
    // Waits until the hold on taps has certainly ended, so that a button which cannot be tapped is
    // really out of reach and not just held back.
    world.Run(TapHold::kSeconds + 0.1);
    EXPECT_FALSE(ui::TapPointOfText(button)) << button;
    world.AwaitNextAttempt();
    EXPECT_THAT(CoinManager::GetCoin(), PaysFor(1));
  }
}

TEST(Offers, RefusingTheSkinGoesOnWithoutCoveringTheScreen) {
  GameWorld world({.stored = {{"Level", 4}}});
  CompleteLevel(world);
  world.Play("tap-text \"No Thanks\"");
  // Left active, this panel would lie over the screen until the next level has loaded.
  EXPECT_FALSE(Managers::UIManager::InScene().ignorePanel->IsActiveSelf());
  world.AwaitNextAttempt();
  EXPECT_THAT(CoinManager::GetCoin(), PaysFor(1));
}

TEST(Panels, WithNoAdReadyEveryRewardedButtonOnlySaysSo) {
  GameWorld world({.stored = {{"Level", 9}}});
  world.PlayScript("no_ad_ready");
  EXPECT_THAT(CoinManager::GetCoin(), PaysFor(1));
  EXPECT_EQ(world.LogCount("yyyy"), 1);
}

// The opacity with which the object is drawn just now; 0 when it is not drawn.
float DrawnAlphaOf(const SceneObject& wanted) {
  float alpha = 0;
  ui::VisitScreen(ui::Purpose::Drawing, [&](const SceneObject& object, const ui::Placement& placement) {
    // Compares addresses, since several objects may bear the same name.
    if (&object == &wanted) alpha = placement.alpha;
  });
  return alpha;
}

TEST(Panels, RateUsComesWithTheSecondWinAndOpensTheStoreOnlyOnYes) {
  for (const bool yes : {true, false}) {
    GameWorld world({.stored = {{"Level", 1}}});
    CompleteLevel(world);
    // The won panel that came up under it held nothing, so its buttons stayed as they were.
    const RateUsController& rateUs = *Scene().Find<RateUsController>();
    EXPECT_EQ(DrawnAlphaOf(rateUs.yesButton->Object()), 1);
    EXPECT_EQ(DrawnAlphaOf(rateUs.noButton->Object()), 1);
    world.Play(yes ? "tap-text \"Rate Us\"" : "tap-text \"Not Now\"");
    // The comparison works both ways: a yes must open the store and a no must not.
    EXPECT_EQ(world.Logged("play.google.com/store"), yes);
    // The won panel holds back taps again once it is uncovered, so Continue is looked for only
    // after that time.
    world.Run(TapHold::kSeconds);
    EXPECT_TRUE(ui::TapPointOfText("Continue"));
  }
}

TEST(Panels, RateUsCanOpenTheStoreAndStayUp) {
  // Calls the two functions directly. Unlike a tap on the panel's own button, neither takes the
  // panel down.
  for (const auto open : {&RateUsController::OpenStorePage, &RateUsController::Rate}) {
    GameWorld world({.stored = {{"Level", 1}}});
    CompleteLevel(world);
    (Scene().Find<RateUsController>()->*open)();
    EXPECT_TRUE(world.Logged("play.google.com/store"));
    EXPECT_TRUE(ui::IsTextVisible("Rate Us"));
  }
}

void TapAt(Vec2 point) {
  Input().Push({.kind = InputEvent::Kind::Press, .position = point});
  Input().Push({.kind = InputEvent::Kind::Release, .position = point});
}

// A tap pushed now is aimed at what is drawn now; its press reaches the screen in the next frame, its
// release in the one after.
int ClicksOfATapOn(GameWorld& world, ui::Button& button) {
  int clicks = 0;
  button.Clicked.Add([&clicks] { ++clicks; });
  TapAt(ui::RectOf(button.Object()).ScreenCenter());
  world.Step(2);
  return clicks;
}

// Every button of a panel that holds taps looks ready from the first frame in which it takes a tap, and
// not before.
TEST(Panels, AHeldPanelsButtonsLookReadyExactlyWhenTheyTakeATap) {
  struct Case {
    int passed;
    const char* before;  // Script played once the panel is up.
    // A function and not a button, because every case builds several worlds and the button exists
    // only once its panel is there.
    std::function<Ref<ui::Button>()> button;
    bool atTheWin = false;  // The panel comes up in the frame of the win, not with the won panel.
  };
  const auto proceed = [] { return Managers::UIManager::InScene().WinPanel().continueButton; };
  const Case cases[] = {
      {2, "", proceed},
      {2, "", [] { return Scene().Find<WinPanelRewarded>()->rewardedButton; }},
      {9, "", [] { return Scene().Find<SpecialOfferPanel>()->playButton; }},
      {4, "", [] { return Scene().Find<SkinRewardedUI>()->rewardedButton; }},
      {4, "", [] { return Scene().Find<SkinRewardedUI>()->noThanksButton; }},
      {1, "", [] { return Scene().Find<RateUsController>()->yesButton; }, true},
      {1, "", [] { return Scene().Find<RateUsController>()->noButton; }, true},
      // The answer uncovers the won panel, and holds it again.
      {1, "wait 1\ntap-text \"Not Now\"", proceed},
      // The refusal shows the won panel in the offer's place.
      {9, "wait 3\ntap-text \"No Thanks\"", proceed},
  };
  for (const auto& [passed, before, button, atTheWin] : cases) {
    // Brings the case's panel up in the given world and returns the hold on its taps. The
    // reference belongs to that world and ends with it.
    const auto held = [&, before = before, atTheWin = atTheWin](GameWorld& world) -> const TapHold& {
      if (atTheWin) {
        // No time may pass here: the 2.1 seconds that CompleteLevel runs would use up the hold of
        // a panel which is there from the first frame.
        world.Game().StartRoutine(world.Game().LevelCompleted());
      } else {
        CompleteLevel(world);
      }
      world.Play(before);
      return *Scene().Find<TapHold>(Search::IncludeInactive);
    };
    int frames = 0;  // From the panel's frame to the first in which taps reach the screen again.
    {
      GameWorld world({.stored = {{"Level", passed}}});
      // A first world only counts the steps until the hold runs out. Two more worlds, set up in
      // the same way, then use the count to stop just before and just at its end.
      for (const TapHold& hold = held(world); hold.SecondsLeft() > 0; ++frames) world.Step();
    }
    for (const bool ended : {false, true}) {
      GameWorld world({.stored = {{"Level", passed}}});
      const TapHold& hold = held(world);
      ui::Button& tapped = *button();
      SCOPED_TRACE(testing::Message()
                   << "level " << passed + 1 << ", " << tapped.Object().name << " after \"" << before
                   << "\", in the " << (ended ? "first frame after" : "last frame of") << " the hold");
      // With fewer than two frames there would be no held frame left to step to.
      ASSERT_GT(frames, 1);
      // With a count of 10, nine steps end in the last held frame and ten in the first free one.
      // The check of SecondsLeft below confirms this.
      world.Step(frames - (ended ? 0 : 1));
      ASSERT_EQ(hold.SecondsLeft() == 0, ended);

      // The look is checked before the tap, because the tap steps the world on by two frames.
      EXPECT_EQ(DrawnAlphaOf(tapped.Object()) == 1, ended);
      EXPECT_EQ(ClicksOfATapOn(world, tapped), ended ? 1 : 0);
    }
  }
}

// Neither comes up under a finger meant for something else, so neither keeps its first tap.
TEST(Panels, ThePauseAndFailedPanelsTakeATapAtOnce) {
  struct Case {
    const char* name;
    std::function<void(GameWorld&)> show;
    std::function<Ref<ui::Button>()> button;
  };
  const Case cases[] = {
      {"pause", [](GameWorld& world) { world.Play("tap-object \"Pause\""); },
       [] { return Scene().Find<PausePanel>()->continueButton; }},
      {"failed", [](GameWorld& world) { world.Game().LevelFailed(); },
       [] { return Scene().Find<FailPanel>()->button; }},
  };
  for (const auto& [name, show, button] : cases) {
    SCOPED_TRACE(name);
    GameWorld world({.stored = {{"Level", 2}}});
    world.Run(1);
    show(world);
    // One frame for the panel to come up, so that the tap can be aimed at its button, and no
    // waiting beyond that.
    world.Step();
    EXPECT_EQ(ClicksOfATapOn(world, *button()), 1);
  }
}

TEST(Panels, PauseLeadsToThePrivacyChoicesAndBackToTheLevel) {
  GameWorld world({.stored = {{"Level", 2}}});
  // Continue ends the pause, so the same button can open the panel a second time for the way to
  // the privacy choices.
  world.Play("tap-object \"Pause\"\ntap-text \"Continue\"");
  EXPECT_FALSE(IsShown("PausePanel"));
  world.Play("tap-object \"Pause\"\ntap-text \"Privacy\"\nwait-text \"Manage Choices\"");
}

}  // namespace
}  // namespace kesto::tow
