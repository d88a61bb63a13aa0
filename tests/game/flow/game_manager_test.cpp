/*
 * Plays whole attempts of the game in a simulated world and checks what they leave in the
 * preferences, the coin balance, the reported events and the choice of level asset. Apart from the
 * start scene's test, each one seeds the stored preferences, builds a GameWorld from them, drives
 * it by short scripts of taps and waits or by starting the win's routine, and then reads the
 * outcome. A stored Level of n counts the levels passed, so the level on screen is n + 1. Loops
 * over cases build a new world in each pass, so nothing carries over from one case to the next.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "app/program.h"
#include "core/modules/ad_module.h"
#include "engine/runtime/container.h"
#include "engine/runtime/device.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "engine/ui/hit_test.h"
#include "game/coins/coin_manager.h"
#include "game/flow/ab_data_holder.h"
#include "game/flow/scenes.h"
#include "game/level/level_group.h"
#include "game/scenery/environment_manager.h"
#include "services/facebook/facebook_stand_in.h"
#include "services/mediation/test_ads.h"
#include "support/event_recorder.h"
#include "support/game_world.h"
#include "support/level_solver.h"
#include "support/log_guard.h"
#include "support/process.h"

namespace kesto::tow {
namespace {

using test::GameWorld;
using testing::ElementsAre;
using testing::IsEmpty;
using enum GameEventType;

// Sees only full screen ads; a banner has to be looked for by its text.
bool AdIsUp() { return Scene().Find<FullScreenTestAd>() != nullptr; }

// Loads the game scene again within the same world, so values that a test has just put into the
// preferences decide what the next attempt plays.
void Reload(GameWorld& world) {
  Scene().Load(kGameScene);
  world.AwaitNextAttempt();
}

TEST(StartScene, WaitsForConsentAndThenPlaysWithTheFetchedValues) {
  test::SdkWorld world(
      {.remoteValues = R"({"TweenDuration": 0.25, "SpecialOfferPeriod": 7, "excludedLevels": "4,2"})",
       .compose = ComposeTowPuzzle});
  // Five seconds without an answer must not move the game on by themselves.
  world.Play("wait-text \"Accept\"\nwait 5");
  EXPECT_EQ(Scene().ActiveIndex(), kStartScene);
  // Declining is an answer too: the game waits for a choice, not for agreement.
  world.Play("tap-text \"Decline\"");
  world.Run(0.2);
  EXPECT_EQ(Scene().ActiveIndex(), kGameScene);
  // The replay comes before the count of holders, so that a second ABDataHolder left behind by
  // another attempt would show up as a size of 2.
  world.Play("wait-text \"Level 1\"\ntap-object \"Replay\"\nwait 1");

  const auto holders = Scene().FindAll<ABDataHolder>();
  ASSERT_EQ(holders.size(), 1u);
  EXPECT_EQ(GameManager::InScene().TweenDuration(), 0.25f);
  EXPECT_EQ(holders[0]->SpecialOfferPeriod(), 7);
  // The fetched text names 4 before 2, and the holder gives the numbers in ascending order.
  EXPECT_THAT(holders[0]->ExcludedLevels(), ElementsAre(2, 4));
  EXPECT_THAT(world.Errors(), IsEmpty());

  // Hiding comes first, so the pass with true proves that the time scale returns from 0 to 1 and
  // was not merely left alone.
  for (const bool shown : {false, true}) {
    Service<FacebookStandIn>().SetGameShown(shown);
    EXPECT_EQ(Time().timeScale, shown ? 1 : 0);
  }
  // The game starts Facebook; the SDK finds it started and only activates the app again.
  std::vector<std::string> facebook;
  for (const Json& call : test::ReadJournal(world.DataDir(), "facebook")) facebook.push_back(call["call"]);
  EXPECT_THAT(facebook, ElementsAre("Init", "ActivateApp", "ActivateApp"));
}

TEST(LevelFlow, ARetryAndAWinAreReportedAndOnlyTheWinIsStored) {
  GameWorld world({.stored = {{"Level", 2}}});
  // Set up after the world has begun its first attempt, so the list opens with the failure and not
  // with a start. The failure carries the stored 2, while the start and the win carry 3, the
  // number of the level on screen.
  test::EventRecorder events({OnLevelStarted, OnLevelFailed, OnLevelPassed});
  world.PlayScript("fail_and_retry");
  EXPECT_THAT(events.Take(), ElementsAre("OnLevelFailed: 2,0", "OnLevelStarted: 3,0", "OnLevelPassed: 3,0"));
  // Stored with the win, so that a quit on the won panel leaves no retry behind for the next level.
  EXPECT_EQ(Prefs().GetInt("Level"), 3);
  EXPECT_EQ(Prefs().GetInt("IsReply"), 0);
  world.Play("tap-text \"Continue\"\nwait-text \"Level 4\"");
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(LevelFlow, AWinCannotBeRetriedAwayAndPaysOnce) {
  GameWorld world({.stored = {{"Level", 2}}});
  // Runs the win's routine directly, without solving the puzzle. The coins are read before the
  // next step of the world, so the test relies on the routine setting them before its first wait.
  world.Game().StartRoutine(world.Game().LevelCompleted());
  const int earned = world.Game().levelEndCoin;
  world.Play("tap 0.79 0.06\nwait 1.5");
  EXPECT_TRUE(world.Game().levelCompleted);
  EXPECT_EQ(Prefs().GetInt("IsReply"), 0);

  world.Play("tap-text \"Continue\"");
  // Asks for the next level once more after the button has already done so. The balance below
  // equals the earned coins only if they are added a single time.
  world.Game().NextLevel(true, 5);
  world.AwaitNextAttempt();
  EXPECT_EQ(CoinManager::GetCoin(), earned);
}

// What a kill right after any frame's commit leaves: the level, its coins and its report, or none of them.
TEST(LevelFlow, AWinIsStoredWithItsReportInOneCommit) {
  GameWorld world({.stored = {{"Level", 2}}});
  test::AllowErrors("Login attempt ");
  // Offline, so that the report stays in the cache.
  ThisDevice().reachability = Reachability::NotReachable;
  // Solves the level on its data and plays the moves as a script. The win itself falls in a later
  // frame, which the loop below looks for.
  world.Play(test::ScriptOf(test::Solve(LoadAsset<LevelData>(world.LevelAsset())).value()));
  // The counter starts at -1: the frame that first stores the win raises it to 0 and the one after
  // raises it to 1, which ends the loop. So the states before the win, at it and one frame later
  // are all compared.
  for (int frame = 0, framesAfterTheWin = -1; framesAfterTheWin < 1; ++frame) {
    ASSERT_LT(frame, 1000) << "the level is not won";
    world.Step();
    // Flushed and then read back from the data directory, because that is what a new process would
    // find; the live preferences could hide a value not yet written.
    ASSERT_TRUE(Prefs().Flush());
    const auto stored = test::ReadStoredPreferences(world.DataDir());
    const bool passed = stored.at("Level") == "3";
    // A missing CoinCount and a stored 0 both count as unpaid.
    const bool paid = stored.contains("CoinCount") && stored.at("CoinCount") != "0";
    const bool reported = std::ranges::any_of(stored, [](const auto& entry) {
      return entry.first.starts_with("kesto_event_") &&
             entry.second.find(R"("Name":"Level_Completed")") != std::string::npos;
    });
    // A win already there in frame 0 would leave no earlier state to compare, and the checks below
    // would prove less than they seem to.
    ASSERT_FALSE(passed && frame == 0) << "won before the first frame";
    // Equality rules out both halves: coins without the level and the level without coins.
    ASSERT_EQ(paid, passed) << frame;
    ASSERT_EQ(reported, passed) << frame;
    if (passed) ++framesAfterTheWin;
  }
}

TEST(LevelFlow, OnlyAnAdWatchedToItsEndSkipsAndThatPaysNothing) {
  GameWorld world({.stored = {{"Level", 2}}});
  world.PlayScript("skip_by_ad");
  EXPECT_EQ(world.LogCount("SkipLevel!!!"), 1);
  // The skip moves the stored level from 2 to 3 just as a win does, yet the balance stays at 0.
  EXPECT_EQ(Prefs().GetInt("Level"), 3);
  EXPECT_EQ(CoinManager::GetCoin(), 0);
}

TEST(LevelFlow, ARewardReachesOnlyTheOneWhoAskedForThatAd) {
  // Two ways for the skip's ad to end without a reward: closed before its end, and failing to play
  // at all.
  for (const char* ending : {"tap-object \"Skip\"\ntap-object \"TestAdClose\"",
                             "ad-network fail-to-play\ntap-object \"Skip\"\nad-network fill"}) {
    GameWorld world({.stored = {{"Level", 2}}});
    world.Play(std::string("wait 1\n") + ending + "\nwait 1");
    // Raises a reward for another placement by hand. A listener left over from the ended skip
    // would take it for its own and skip the level.
    Sdk().AdManager().CallbackRewardedAdRewarded("Other", "unit", false);
    EXPECT_FALSE(world.Logged("SkipLevel!!!")) << ending;
  }
}

TEST(LevelFlow, ARewardedAdOfNoKnownTypeShowsNothingAndListensToNothing) {
  // The value 5 stands for a type the controller has no ad for. The known type runs through the
  // same steps to prove that the callback raised below does reach a listener when there is one.
  for (const auto& [type, known] : {std::pair{RewardedType::SkinRewarded, true}, {RewardedType{5}, false}}) {
    GameWorld world({.stored = {{"Level", 2}}});
    world.Run(1);
    int rewards = 0;
    AdsController::Instance->GetRewarded([&](const auto&...) { ++rewards; }, "SkinRewarded", "3", type);
    world.Step();
    EXPECT_EQ(AdIsUp(), known);
    Sdk().AdManager().CallbackRewardedAdRewarded("SkinRewarded", "unit", false);
    EXPECT_EQ(rewards, known ? 1 : 0);
  }
}

TEST(LevelFlow, AnInterstitialInARewardedAdsPlaceRewardsThoughLoadsFailMeanwhile) {
  GameWorld world(
      {.stored = {{"Level", 2}}, .remoteValues = R"({"showInterstitialInsteadOfRewarded": true})"});
  // The first ad is closed early and so gives nothing. The second skip must bring up an
  // interstitial although the network has stopped filling, and watching it leads from level 3 to
  // level 4.
  world.Play("wait 4\nad-network no-fill\ntap-object \"Skip\"\ntap-object \"TestAdClose\"");
  world.Play("tap-object \"Skip\"\nwait-object \"TestInterstitialAd\"\nwatch-ad\nwait-text \"Level 4\"");
}

TEST(LevelFlow, AdsBeginWithLevelThreeAndSpareAQuickRetry) {
  // Level, seconds played before the retry, and whether the retry brings an interstitial. Level 2
  // is too early even after 5 seconds, level 3 after 2 seconds is too quick a retry, and level 3
  // after 5 seconds gets the ad.
  const std::tuple<int, int, bool> retries[] = {{2, 5, false}, {3, 2, false}, {3, 5, true}};
  for (const auto& [level, seconds, interstitial] : retries) {
    GameWorld world({.stored = {{"Level", level - 1}}, .remoteValues = test::kEagerAds});
    world.Run(seconds);
    EXPECT_EQ(ui::IsTextVisible("Test Banner"), level >= 3) << level;
    world.Play("tap-object \"Replay\"");
    EXPECT_EQ(AdIsUp(), interstitial) << level << " after " << seconds;
  }
  // A win keeps to the same first level: 2.1 seconds into its routine, level 2 shows no ad and
  // level 3 does.
  for (const int level : {2, 3}) {
    GameWorld world({.stored = {{"Level", level - 1}}, .remoteValues = test::kEagerAds});
    world.Game().StartRoutine(world.Game().LevelCompleted());
    world.Run(2.1);
    EXPECT_EQ(AdIsUp(), level >= 3) << level;
  }
}

TEST(LevelFlow, AfterTheCampaignLevelsAreDrawnFromItsSecondHalfAndARetryKeepsTheDraw) {
  // The retry flag is left over from the campaign's last level.
  GameWorld world({.stored = {{"Level", 30}, {"IsReply", 1}}});
  // With 30 levels passed the campaign is used up, so this asset is a random draw, and the replay
  // has to come back to the same one.
  const std::string first = world.LevelAsset();
  world.Play("tap-object \"Replay\"\nwait-text \"Level 31\"");
  EXPECT_EQ(world.LevelAsset(), first);

  std::set<std::string> drawn{first};
  // Without the retry flag each reload draws anew.
  Prefs().SetInt("IsReply", 0);
  for (int i = 0; i < 20; ++i) {
    Reload(world);
    drawn.insert(world.LevelAsset());
  }
  // Draws may repeat, so only a loose bound holds: more than 5 different levels in 21 draws.
  EXPECT_GT(drawn.size(), 5u);
  // The numbers in the names have two digits, so their order as text is their order as numbers,
  // and the first entry of the set is the lowest level drawn.
  EXPECT_GE(*drawn.begin(), "levels/15");

  // Cuts the campaign to 4 levels as the scene loads. The draw must follow the list's actual
  // length, so nothing beyond levels/04 may come up.
  Scene().SceneLoaded.Add([](int) { GameManager::InScene().levels.resize(4); });
  Reload(world);
  EXPECT_LE(world.LevelAsset(), "levels/04");
}

TEST(LevelFlow, StoredNumbersOutOfRangeFallBack) {
  // Adding 1 to a Level of INT_MAX would overflow, so it falls back to the first level as a
  // negative one does. A SpecialID of 99 lies beyond the special levels and falls back to the
  // first of those.
  const std::pair<std::map<std::string, int>, const char*> cases[] = {
      {{{"Level", -3}, {"CarID", 99}}, "levels/01"},
      {{{"Level", INT_MAX}}, "levels/01"},
      {{{"Level", 10}, {"SpecialLevel", 1}, {"SpecialID", 99}}, "levels/special/01"}};
  for (const auto& [stored, asset] : cases) {
    GameWorld world({.stored = stored});
    // Runs on for a while, so that a bad number used only after the load would be noticed as an
    // error too.
    world.Run(3);
    EXPECT_EQ(world.LevelAsset(), asset);
    EXPECT_THAT(world.Errors(), IsEmpty());
  }
}

TEST(LevelFlow, SpecialLevelsComeInTurnWithoutSceneryOrANumber) {
  // SpecialID counts from 0, so 3 is the fourth and last special level; the reload below then
  // wraps round to the first.
  GameWorld world({.stored = {{"Level", 10}, {"SpecialLevel", 1}, {"SpecialID", 3}}});
  EXPECT_EQ(world.LevelAsset(), "levels/special/04");
  EXPECT_FALSE(Scene().Find<EnvironmentManager>()->environment);
  test::EventRecorder events({OnLevelStarted, OnLevelPassed, OnCustomTrackingEvent});
  Reload(world);
  EXPECT_EQ(world.LevelAsset(), "levels/special/01");
  world.Win();
  // Only the custom events appear: a special level raises neither OnLevelStarted nor
  // OnLevelPassed, and it leaves the stored Level at 10.
  EXPECT_THAT(events.Take(), ElementsAre("OnCustomTrackingEvent: SpecialLevelStarted",
                                         "OnCustomTrackingEvent: SpecialLevelCompleted"));
  EXPECT_EQ(Prefs().GetInt("Level"), 10);
}

TEST(LevelFlow, ASpecialLevelIsPassedWithItsCoinsAsItsWinIsReported) {
  GameWorld world({.stored = {{"Level", 10}, {"SpecialLevel", 1}}});
  world.Game().StartRoutine(world.Game().LevelCompleted());
  const int earned = world.Game().levelEndCoin;
  world.Run(1);
  // The restart comes while the player has not yet answered the won panel. The special level must
  // already count as played, or it would load again instead of levels/11.
  world.Restart();
  world.RunUntilPlayable();
  ASSERT_TRUE(world.RunUntil([] { return Scene().Find<LevelGroup>(); }));
  EXPECT_EQ(world.LevelAsset(), "levels/11");
  EXPECT_EQ(CoinManager::GetCoin(), earned);
}

TEST(LevelFlow, ARetryOrASkipOfASpecialLevelGoesOnToTheNextSpecialOneAndPassesNoLevel) {
  // What the player does, and which of the recorded events follow. The retry is reported as a
  // failure with 9, one below the stored 10; the skip raises neither event.
  const std::pair<const char*, std::vector<std::string>> leavings[] = {
      {"tap-object \"Replay\"", {"OnLevelFailed: 9,0"}}, {"tap-object \"Skip\"\nwatch-ad", {}}};
  for (const auto& [leave, reported] : leavings) {
    GameWorld world({.stored = {{"Level", 10}, {"SpecialLevel", 1}}});
    ASSERT_EQ(world.LevelAsset(), "levels/special/01");
    test::EventRecorder events({OnLevelFailed, OnLevelPassed});
    world.Play(std::string("wait 1\n") + leave + "\nwait 1");
    EXPECT_EQ(world.LevelAsset(), "levels/special/02") << leave;
    EXPECT_EQ(events.Take(), reported) << leave;
    EXPECT_EQ(Prefs().GetInt("Level"), 10) << leave;
  }
}

// Only the skip and the skin offer reward without an ad there; the multiplier still needs one.
TEST(LevelFlow, TheCreativeBuildHasItsToolsAndNeitherBannersNorRetryReports) {
  GameWorld world({.stored = {{"Level", 2}}, .remoteValues = test::kEagerAds, .creative = true});
  test::EventRecorder events({OnLevelFailed});
  // The button toggles: the first tap leaves the canvas gone and the second brings it back.
  for (const bool shown : {false, true}) {
    world.Play("tap-object \"Preview\"");
    EXPECT_EQ(Scene().FindByTag("PuzzleCanvas") != nullptr, shown);
  }
  // With these remote values an ordinary build answers a replay of level 3 after 5 seconds with an
  // interstitial. Here the script goes straight on to the skip and reaches level 4 without
  // watching anything.
  world.Play("wait 5\ntap-object \"Replay\"\ntap-object \"Skip\"\nwait-text \"Level 4\"");
  world.Win();
  const int paidAtTheWin = CoinManager::GetCoin();
  world.Play("tap-object \"Claim\"\nwait 0.1");
  EXPECT_TRUE(AdIsUp());
  EXPECT_EQ(CoinManager::GetCoin(), paidAtTheWin) << "the multiplier waits for its ad";
  world.Play("watch-ad\nwait-text \"Level 5\"");
  // A win pays at least 100 coins and the lowest multiplier is 2, hence at least 200.
  EXPECT_GE(CoinManager::GetCoin(), 200);
  // The replay above would have been recorded as a failure in an ordinary build.
  EXPECT_THAT(events.Take(), IsEmpty());
  EXPECT_FALSE(ui::IsTextVisible("Test Banner"));
}

}  // namespace
}  // namespace kesto::tow
