/*
 * Checks the rules that decide whether an interstitial may be shown, by the reason given for each
 * refusal. The rules come from remote values passed to the world; the player's past comes from a
 * tracking record that Attempt writes before it asks for an ad, while levels and rewards are
 * reported through the game's events. The clock moves between attempts just where a test skips it,
 * which lets limits be tested exactly at their edge. The order of the steps matters, because games
 * played, the last failure and the last reward carry over from one attempt to the next.
 */
#include "ads/ad_world.h"
#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/events/integration_events.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "core/modules/machine_learning_module.h"
#include "platform/client/kesto_platform_client.h"

namespace kesto::test {
namespace {

// The defaults describe a player in the first session who has just logged in and just seen an
// interstitial, with no ads counted. A test names just the fields it cares about.
struct History {
  int sessions = 1, secondsSinceLogin = 0, secondsSinceInterstitial = 0;
  int dayCount = 0, daysAgo = 0, sessionCount = 0;
};

// The reason why an interstitial is refused to a player with that history, or "shown".
std::string Attempt(const History& history, InterstitialAdContext context = InterstitialAdContext::Default) {
  // Server time is in milliseconds, so 119 seconds since login become a session start of now -
  // 119000, and dividing by the length of a day gives the number of the day.
  const int64_t now = KestoPlatformClient::ServerTime();
  // Replaces the whole record, so nothing that an earlier attempt counted there leaks into this
  // one. What the ad manager keeps outside it, such as the games played, does carry over.
  Sdk().DataManager().GetTracking().Data() =
      TrackingData({.sessionCountAllTime = history.sessions,
                    .interstitialCountForCurrentDay = history.dayCount,
                    .interstitialCountForCurrentSession = history.sessionCount,
                    .sessionStartTime = now - history.secondsSinceLogin * 1000,
                    .lastActiveDay = now / TrackingData::MILLISECONDS_IN_A_DAY - history.daysAgo,
                    .lastInterstitialImpressionTime = now - history.secondsSinceInterstitial * 1000,
                    .visible = true});
  std::string outcome = "shown";
  // Holds a reference to the local outcome, so it has to be unsubscribed before the function
  // returns.
  const IAdManager::OnInterstitialAdRejected note = [&](auto&, auto&, auto& reason) { outcome = reason; };
  Ads().SubscribeInterstitialAdRejected(note);
  const bool shown = Ads().ShowInterstitialAd(context);
  Ads().UnsubscribeInterstitialAdRejected(note);
  // The return value and the event must agree: a refusal without a reason, or a reason along with
  // a shown ad, fails here.
  EXPECT_EQ(shown, outcome == "shown");
  return outcome;
}

IntegrationEvents& Game() { return Sdk().GameEventManager().IntegrationEvents(); }

// Moves the count of games on by one and leaves a reward as the latest thing that happened, which
// the rule on rewarded ads looks at.
void StartLevelAndEarnReward(int level) {
  Game().StartLevel(level, 0);
  Ads().CallbackRewardedAdRewarded("Bonus", kRewardedUnit, false);
}

// Every rule refuses at first, each by the smallest margin, and they are satisfied one by one.
TEST(InterstitialRules, RefuseInOrderUpToTheirBoundaries) {
  AdWorld world({{"secondsBeforeFirstInterstitialFirstSession", 120},
                 {"secondsBeforeFirstInterstitial", 150},
                 {"secondsNeededForNextInterstitial", 30},
                 {"maxInterstitialsPerDay", 5},
                 {"maxInterstitialPerSession", 3},
                 {"delaySecondsAfterLevelFail", 10},
                 {"interstitialAfterLevel", 4},
                 {"interstitialAdFrequency", 2},
                 {"skipAfterRewarded", true},
                 {"skipInterstitialBelowProgress", 0.5}});
  world.RunUntilLoaded();
  // Level 3 is lost with a quarter of it done. The skips of 4 and 5.5 seconds then make 9.5 since
  // the failure, half a second short of the 10 required; the progress of 0.25 comes into play at
  // the very last rule.
  Game().FinishLevel(false, 3, 0, 0.25f);
  Time().Skip(4);
  StartLevelAndEarnReward(3);
  Time().Skip(5.5);

  History history{.secondsSinceLogin = 119, .secondsSinceInterstitial = 29, .dayCount = 5, .sessionCount = 3};
  EXPECT_EQ(Attempt(history), "firstSession timeSinceLogin is not enough. timeSinceLogin: 119");
  EXPECT_EQ(Attempt({.sessions = 2}), "timeSinceLogin is not enough. timeSinceLogin: 0");
  // 120 seconds satisfy the first-session rule exactly but not the general one of 150, whose
  // message lacks the "firstSession" prefix.
  for (const int seconds : {120, 149}) {
    history.secondsSinceLogin = seconds;
    EXPECT_EQ(Attempt(history), fmt::format("timeSinceLogin is not enough. timeSinceLogin: {}", seconds));
  }
  history.secondsSinceLogin = 150;
  EXPECT_EQ(Attempt(history), "timeSinceLastInterstitial is not enough. timeSinceLastInterstitial: 29");
  history.secondsSinceInterstitial = 30;
  EXPECT_EQ(Attempt(history), "dailyMaxInterstitialCount reached. interstitialCount: 5");
  // The two maximums refuse as soon as they are reached, so 5 of 5 is too many and 4 of 5 passes;
  // likewise 3 and 2 for the session.
  history.dayCount = 4;
  EXPECT_EQ(Attempt(history), "sessionMaxInterstitialCount reached. interstitialCount: 3");
  history.sessionCount = 2;
  EXPECT_EQ(Attempt(history), "timeSinceLastFail is not enough. timeSinceLastFail: 9.5");
  Time().Skip(0.5);
  EXPECT_EQ(Attempt(history), "minLevelForInterstitial is not reached. lastPlayedLevel: 3");
  EXPECT_TRUE(
      world.Logged("[ShowInterstitialAd] Cannot show interstitial ad before level 4. Current Level: 3"));
  // The second game since the last interstitial. A frequency of 2 still refuses at 2, so it takes
  // the third start below to get past this rule.
  StartLevelAndEarnReward(4);
  EXPECT_EQ(Attempt(history),
            "gamesPlayedSinceLastInterstitial is not enough. gamesPlayedSinceLastInterstitial: 2");
  StartLevelAndEarnReward(4);
  EXPECT_EQ(Attempt(history), "skipAfterRewarded.");
  // A start without a reward clears the mark that the last reward left, and the rule on progress
  // is the one that remains.
  Game().StartLevel(4, 0);
  EXPECT_EQ(Attempt(history), "previousGameProgress is too low. previousGameProgress: 0.25");

  // This failure does not count for the delay until the next level starts.
  Game().FinishLevel(false, 4, 0, 0.5f);
  EXPECT_EQ(Attempt(history), "shown");
  // Showing the ad starts the count of games over.
  EXPECT_EQ(Ads().GamesPlayedSinceLastInterstitial(), 0);
}

TEST(InterstitialRules, TheDailyLimitEndsWithTheDay) {
  AdWorld world(Json{{"maxInterstitialsPerDay", 2}});
  world.RunUntilLoaded();
  EXPECT_EQ(Attempt({.dayCount = 2}), "dailyMaxInterstitialCount reached. interstitialCount: 2");
  // The same count of 2 no longer matters once it belongs to the day before.
  EXPECT_EQ(Attempt({.dayCount = 2, .daysAgo = 1}), "shown");

  const TrackingData& tracking = Sdk().DataManager().GetTracking().Data();
  // Showing alone leaves yesterday's number in the record. It is replaced when the impression is
  // counted, and then by 1, not by 2 + 1.
  EXPECT_EQ(tracking.InterstitialCountForCurrentDay(), 2);
  world.Play("watch-ad");
  EXPECT_EQ(tracking.InterstitialCountForCurrentDay(), 1);
}

TEST(InterstitialRules, OnlyAnAdAfterResumeEscapesThem) {
  // A maximum of 0 refuses even the first ad of the day, so whatever is shown here must have
  // bypassed the rules.
  AdWorld world(Json{{"maxInterstitialsPerDay", 0}});
  world.RunUntilLoaded();
  EXPECT_THAT(Attempt({}, static_cast<InterstitialAdContext>(7)), testing::StartsWith("dailyMax"));
  EXPECT_EQ(Attempt({}, InterstitialAdContext::AfterResume), "shown");
  // Bypassing the rules does not conjure up an ad: the loaded one was used by the attempt before,
  // and no frame has run to load another.
  EXPECT_EQ(Attempt({}, InterstitialAdContext::AfterResume), "adProviderNotReady");
}

TEST(InterstitialRules, ReadTheOverridesOfThePlayersSegment) {
  struct FixedModel : IAdToleratorModel {
    bool tolerant = false;
    bool IsAdTolerator() const override { return tolerant; }
    EventData EventParameters() const override { return {}; }
  };
  // Each segment's overrides are JSON held in a string, and replace the world's
  // interstitialAfterLevel of 0.
  AdWorld world({{"useMLConfigs", true},
                 {"mlAdToleratorTrue", R"({"interstitialAfterLevel": 1})"},
                 {"mlAdToleratorFalse", R"({"interstitialAfterLevel": 9})"}});
  world.RunUntilLoaded();
  // Shared with the SDK, so the test can change the answer after handing the model over. At level
  // 5 the player is below 9 and refused; as a tolerator the limit is 1 and the same ad is ready,
  // with no reload in between.
  const auto model = std::make_shared<FixedModel>();
  Sdk().MLManager().SetAdToleratorModel(model);
  Game().StartLevel(5, 0);

  EXPECT_FALSE(Ads().InterstitialAdReadyToShow());
  EXPECT_TRUE(world.Logged("[InterstitialAdReadyToShow] Cannot show interstitial ad before level 9"));
  model->tolerant = true;
  EXPECT_TRUE(Ads().InterstitialAdReadyToShow());
}

}  // namespace
}  // namespace kesto::test
