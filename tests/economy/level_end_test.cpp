/*
 * Plays the result and retry screens from opening to the next game state, with scripted taps and
 * simulated ads. LevelEnd places both screens on the world's canvas and hands them to the UI
 * module, through which the tests mostly open them. The outcome is read from the coin balance, the
 * level, the state, the recorded events and the log. An ad can end long after the tap that starts
 * it, so much here is about the order of reward, ad and state change.
 */
#include "economy/economy_world.h"
#include "economy/screens/game_over_ui_event_data.h"
#include "economy/screens/ui_result_screen.h"
#include "economy/screens/ui_retry_screen.h"
#include "economy/screens/ui_reward_entry.h"
#include "economy/ui/ui_manager.h"
#include "engine/base/log.h"
#include "engine/ui/hit_test.h"
#include "support/event_recorder.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;
using enum GameEventType;

const std::string kTapOffer = "tap-object \"Watch Ad\"\n";

GameState State() { return Sdk().GameStateManager().GetCurrentState(); }

// Both screens, attached to the UI module.
struct LevelEnd : ScreenWorld {
  // Level 99 for the interstitial keeps it out of the tests that are not about it; a test that
  // wants one passes other settings.
  explicit LevelEnd(const Json& remote = {{"interstitialAfterLevel", 99}}) : ScreenWorld(remote) {
    ui.resultScreen = result;
    ui.retryScreen = retry;
    ui.rewardEntry = Place<UIRewardEntry>(UITemplates::kRewardEntry);
  }
  // A success pays 25 coins, or 50 with a watched ad. With autoCloseSeconds at 0 the screen leaves
  // by itself, at -1 it waits for the player.
  void ShowResult(bool success, float autoCloseSeconds = -1, bool skip = false) {
    ui.ShowResultScreen(120, 25, kCoinReward, success, false, skip, autoCloseSeconds);
  }

  // These members are set after the base class has loaded the ads and made the canvas, which
  // Place() needs, and before the constructor body uses them. The cast throws if the module is of
  // another type.
  UIManager& ui = dynamic_cast<UIManager&>(Sdk().UIManager());
  UIResultScreen& result = Place<UIResultScreen>(UITemplates::kResultScreen);
  UIRetryScreen& retry = Place<UIRetryScreen>(UITemplates::kRetryScreen);
  EventRecorder events{{OnRewardCollected, OnRewardMultiplyAccepted, OnRewardMultiplyRejected, OnLevelPassed,
                        OnLevelFailed, OnRetryAccepted, OnRetryRejected, OnLevelResumed,
                        OnSkipLevelRewardApplied}};
};

TEST(ResultScreen, EveryWayOutCollectsAndAdvancesOnce) {
  const struct {
    std::string script;
    float autoCloseSeconds;
    int coins;
  } cases[] = {{kTapOffer + "watch-ad", -1, 50},
               {kTapOffer + "watch-ad", 1, 50},
               {kTapOffer + "tap-object \"TestAdClose\"", -1, 25},
               {"ad-network \"fail-to-play\"\n" + kTapOffer, -1, 25},
               {"ad-network \"expire\"\n" + kTapOffer, -1, 25},
               {"wait 2\ntap-text \"No, thanks\"", -1, 25},
               {"", 0, 25}};
  for (const auto& [script, autoCloseSeconds, coins] : cases) {
    SCOPED_TRACE(script);
    LevelEnd world;
    world.ShowResult(true, autoCloseSeconds);
    // The extra two seconds give a late timer or ad callback the chance to pay or advance a second
    // time, which the checks below would show.
    world.Play(script + "\nwait 2");
    EXPECT_EQ(Balance(), coins);
    EXPECT_EQ(Player().currentLevel, 2);
    EXPECT_THAT(world.events.Take(), testing::Contains(fmt::format("OnLevelPassed: 1,{}", coins)).Times(1));
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_FALSE(world.result.IsLive());
  }
}

TEST(ResultScreen, AFailedLevelGetsNoOfferAndNoReport) {
  LevelEnd world;
  world.ShowResult(false);
  EXPECT_FALSE(ui::IsTextVisible("No, thanks"));
  world.Play("wait-text \"Level failed\"\ntap-text \"Continue\"");
  // Passed and failed levels are both among the recorded events, so their absence here means that
  // neither was reported.
  EXPECT_THAT(world.events.Take(), ElementsAre("OnRewardCollected: ", "OnRewardMultiplyRejected: "));
  EXPECT_EQ(Player().currentLevel, 1);
}

TEST(ResultScreen, WaitsOutTheInterstitialEvenWhenSkippedAndDestroyed) {
  LevelEnd world(Json::object());
  world.ShowResult(true, -1, true);
  EXPECT_FALSE(world.result.IsLive());
  world.result.Object().Destroy();
  world.Run(1);
  // The coins are paid already, but the level waits for the interstitial. That wait must not hang
  // on the screen, whose object is destroyed by now.
  EXPECT_EQ(std::pair(Balance(), Player().currentLevel), std::pair(25, 1));
  world.Play("watch-ad\nwait 0.1");
  EXPECT_EQ(Player().currentLevel, 2);
  EXPECT_EQ(State(), GameState::MainMenu);
}

TEST(LevelEndScreens, TakeAnInterstitialInPlaceOfTheRewardedAd) {
  for (const bool isResult : {true, false}) {
    // The first rewarded ad is held back for 999 seconds, so only the interstitial can answer the
    // offer, and it earns the same reward.
    LevelEnd world(Json{{"interstitialAfterLevel", 99},
                        {"showInterstitialInsteadOfRewarded", true},
                        {"secondsBeforeLoadingFirstRewarded", 999}});
    isResult ? world.ShowResult(true) : world.ui.ShowRetryScreen(10);
    world.Play(kTapOffer + "watch-ad\nwait 0.1");
    EXPECT_EQ(State(), isResult ? GameState::MainMenu : GameState::CoreGame);
    EXPECT_EQ(Balance(), isResult ? 50 : 0);
  }
}

TEST(LevelEndScreens, DoNotWaitForTheAdInDevelopmentMode) {
  LevelEnd world;
  world.result.developmentMode = world.retry.developmentMode = true;
  world.ShowResult(true);
  world.Play(kTapOffer);
  EXPECT_EQ(std::pair(Balance(), State()), std::pair(50, GameState::MainMenu));
  world.Play("watch-ad\nwait 1");
  // The reward was given at the tap, so finishing the ad must not pay again.
  EXPECT_EQ(Balance(), 50);

  world.ui.ShowRetryScreen(10);
  world.Play(kTapOffer + "wait 0.1");
  EXPECT_EQ(State(), GameState::CoreGame);
}

// What the screens log, and the requests for rewarded ads, in their order.
class ScreenLines {
 public:
  // The destructor takes the same listener off again, because it captures this and must not be
  // called once the object is gone.
  ScreenLines() { Log::MessageReceived().Add(_listener); }
  ~ScreenLines() { Log::MessageReceived().Remove(_listener); }
  std::vector<std::string> Take() { return std::exchange(_lines, {}); }

 private:
  std::vector<std::string> _lines;
  const Listener<const std::string&, LogType> _listener = [this](const std::string& line, LogType) {
    // The logged texts differ in spelling, so both forms of the retry prefix are listed. Returning
    // at the first hit stores a line once even if several parts match.
    for (const char* part : {"Result Screen: ", "Retry screen", "Retry Screen: ", "] ShowRewardedAd"}) {
      if (line.find(part) != std::string::npos) return _lines.push_back(line);
    }
  };
};

TEST(LevelEndScreens, InDevelopmentModeLeaveBeforeTheInterstitialAndGrantASecondChanceOnlyOnceAsked) {
  {
    LevelEnd world(Json::object());
    world.result.developmentMode = true;
    world.ShowResult(true);
    ScreenLines lines;
    world.Play(kTapOffer);
    // Development mode counts the ad as watched at once, so the screen has been left before the
    // request for the rewarded ad is logged. The interstitial comes after the way back to the main
    // menu.
    EXPECT_THAT(lines.Take(),
                ElementsAre("Result Screen: Rewarded Ad watched", "Result Screen: Rewarded Ad dismissed",
                            "Result Screen: Reward Collected", "Result Screen: Level Passed",
                            "Result Screen: Going back to main menu", "Result Screen: Show Interstitial ad",
                            "[MOPUB AD PROVIDER] ShowRewardedAd", "Result Screen: Show Rewarded Ad"));
  }
  LevelEnd world;
  world.retry.developmentMode = true;
  world.ui.ShowRetryScreen(10);
  ScreenLines lines;
  world.Play(kTapOffer + "wait 0.1");
  EXPECT_THAT(lines.Take(),
              ElementsAre("Retry screen: Rewarded ad show..", "[MOPUB AD PROVIDER] ShowRewardedAd",
                          "Retry screen: second chance acquired", "Retry screen dismiss second chance",
                          "Retry screen: update call on dismiss", "Retry screen unsubscribe events",
                          "Retry Screen: Continue game"));
}

TEST(RetryScreen, CountsDownToDefeat) {
  LevelEnd world;
  world.ui.ShowRetryScreen(10);
  // Starting half a second in puts each reading in the middle of a second, clear of the moment
  // when the number changes. The fill moves in whole seconds too: 5/5, then 4/5.
  world.Run(0.5);
  for (int seconds = 5; seconds > 0; --seconds) {
    EXPECT_EQ(world.retry.durationText->Text(), std::to_string(seconds));
    EXPECT_FLOAT_EQ(world.retry.durationFGImage->fillAmount, seconds / 5.f);
    EXPECT_EQ(State(), GameState::Start);
    world.Run(1);
  }
  EXPECT_EQ(State(), GameState::GameOverDefeat);
  world.retry.Show(1, 2, 0, "Yes", "No");
  EXPECT_FALSE(world.retry.IsLive());
}

TEST(RetryScreen, OnlyAWatchedAdContinuesOrSkipsTheLevel) {
  using enum UIRetryScreen::RetryScreenActionType;
  // Six seconds are longer than the countdown of five, so an open ad must keep it from ending in
  // defeat.
  const std::string watch = kTapOffer + "wait 6\nwatch-ad";
  const struct {
    UIRetryScreen::RetryScreenActionType action;
    std::string script, lastEvent;
    GameState state;
  } cases[] = {
      {ContinuePlaying, watch, "OnLevelResumed: 1,0.45,RewardedVideo", GameState::CoreGame},
      {SkipLevel, watch, "OnSkipLevelRewardApplied: ", GameState::GameOverVictory},
      {SkipLevel, kTapOffer + "tap-object \"TestAdClose\"", "OnRetryAccepted: ", GameState::GameOverDefeat},
      {SkipLevel, "tap-text \"No, thanks\"", "OnRetryRejected: ", GameState::GameOverDefeat}};
  for (const auto& [action, script, lastEvent, state] : cases) {
    SCOPED_TRACE(script);
    LevelEnd world;
    world.retry.actionType = action;
    world.retry.InitializeRetryScreen();
    // Only 0.45 is usable. The text half and the empty data leave it standing, as the resumed
    // event shows.
    for (const EventData& progress : {EventData{"7", "0.45"}, EventData{"7", "half"}, EventData{}})
      Sdk().GameEventManager().DispatchGameEvent(OnLevelProgress, progress);
    world.ui.ShowRetryScreen(10);
    world.Play(script + "\nwait 0.2");
    EXPECT_EQ(world.events.Take().back(), lastEvent);
    EXPECT_EQ(State(), state);
    // A lost case changes to defeat exactly once, and a won one not at all.
    EXPECT_EQ(world.LogCount("STATE CHANGED TO: GameOverDefeat"), state == GameState::GameOverDefeat ? 1 : 0);
  }
}

TEST(RetryScreen, WithoutAnAdOnlyTheFormWithNoScoreOpens) {
  LevelEnd world;
  // no-fill comes first so that nothing can replace the loaded ad when it expires.
  world.Play("ad-network \"no-fill\"\nad-network \"expire\"");
  world.ui.ShowRetryScreen(10);
  EXPECT_EQ(State(), GameState::GameOverDefeat);
  EXPECT_FALSE(world.retry.IsLive());
  world.ui.ShowNoScoreRetryScreen("Again", "Stop");
  EXPECT_THAT(ui::VisibleTexts(), testing::IsSupersetOf({"Again", "Stop", "Best "}));
}

TEST(GameOverEvent, HasALayoutForEachType) {
  GameOverUIEventData data{
      GameOverType::Retry, -1, 9, 25, 1, 2.5f, true, false, 3, "retry", "reject", "watch", "no", "on"};
  // A score of -1 stands for none, and the best score is left out with it; 0 is a real score and
  // brings both back.
  EXPECT_THAT(UIEventUtility::ToStringArray(data), ElementsAre("2.5", "retry", "reject"));
  data.score = 0;
  EXPECT_THAT(UIEventUtility::ToStringArray(data), ElementsAre("0", "9", "2.5", "retry", "reject"));
  data.gameOverType = GameOverType::Passed;
  // This layout has no duration and no retry labels, and it writes flags as True and False.
  EXPECT_THAT(UIEventUtility::ToStringArray(data),
              ElementsAre("0", "9", "watch", "no", "on", "True", "True", "False", "3"));
}

}  // namespace
}  // namespace kesto::test
