/*
 * Tests the ad manager from outside: each test starts a world, plays scripted taps and waits in
 * it, and compares what the listeners heard with the expected events in order. Most tests first
 * run the world until ads are loaded, since showing an ad depends on that. The log is emptied by
 * each Take, so every expected list covers only what happened since the one before. The cases go
 * from ads that play normally, through failing, expiring and missing ones, to a manager that is
 * switched off or was never initialized.
 */
#include "ads/ad_manager.h"

#include "ads/ad_world.h"
#include "core/modules/game_event_module.h"
#include "engine/input/input.h"
#include "engine/ui/hit_test.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each entry is the given word followed by the event's arguments, as in "Clicked Default
// test-interstitial". Loaded and rejected events are not listened to, so they cannot turn up in
// the expected lists.
void ListenToFullScreenAds(EventLog& log) {
  Ads().SubscribeInterstitialAdTriggered({&log, log.Note("Triggered")});
  Ads().SubscribeInterstitialAdClicked({&log, log.Note("Clicked")});
  Ads().SubscribeInterstitialAdDismissed({&log, log.Note("Dismissed")});
  Ads().SubscribeInterstitialAdExpired({&log, log.Note("Expired")});
  Ads().SubscribeInterstitialAdFinished({&log, log.Note("Finished")});
  Ads().SubscribeRewardedAdTriggered({&log, log.Note("RewardedTriggered")});
  Ads().SubscribeRewardedAdClicked({&log, log.Note("RewardedClicked")});
  Ads().SubscribeRewardedAdRewarded({&log, log.Note("Rewarded")});
  Ads().SubscribeRewardedAdDismissed({&log, log.Note("RewardedDismissed")});
  Ads().SubscribeRewardedAdExpired({&log, log.Note("RewardedExpired")});
  Ads().SubscribeRewardedAdFinished({&log, log.Note("RewardedFinished")});
}

// Shows an interstitial without a context, which is reported as Default, and follows it from the
// first press to the next ad being ready.
TEST(AdManager, AnInterstitialCoversTheGameUntilItIsClosed) {
  AdWorld world;
  world.RunUntilLoaded();
  EventLog log;
  ListenToFullScreenAds(log);

  ASSERT_TRUE(Ads().ShowInterstitialAd());
  world.Play("wait-text \"Test Ad\"\ntap 0.1 0.5");
  // The tap was away from the ad's buttons, yet it counts as a press on the interface, so it does
  // not fall through to the game beneath.
  EXPECT_TRUE(Input().PressBeganOnUi());
  EXPECT_FALSE(ui::IsTextVisible("Close"));
  world.Play("tap-text \"Install\"\ntap-object \"TestAdClose\"\nwait 1");

  EXPECT_THAT(log.Take(),
              ElementsAre("Triggered Default test-interstitial", "Clicked Default test-interstitial",
                          "Dismissed Default test-interstitial", "Finished Default test-interstitial"));
  EXPECT_FALSE(ui::IsTextVisible("Test Ad"));
  // The wait of one second after closing is enough for the next interstitial to load.
  EXPECT_TRUE(Ads().InterstitialAdReadyToShow());
  EXPECT_THAT(world.Errors(), IsEmpty());
}

// Closes one rewarded ad early and watches another to its end, and checks that only the second
// gives a Rewarded event and a positive watch status.
TEST(AdManager, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
  AdWorld world;
  world.RunUntilLoaded();
  EventLog log;
  ListenToFullScreenAds(log);

  // The context loses its hyphen and its space on the way and is reported as levelend2.
  Ads().ShowRewardedAd("level-end 2", false);
  world.Play("wait 4\ntap-text \"Install\"\ntap-object \"TestAdClose\"");
  EXPECT_THAT(log.Take(), ElementsAre("RewardedTriggered levelend2 test-rewarded",
                                      "RewardedClicked levelend2 test-rewarded",
                                      "RewardedDismissed levelend2 test-rewarded false",
                                      "RewardedFinished levelend2 test-rewarded false"));
  EXPECT_FALSE(Ads().CurrentRewardedWatchStatus());

  AllowErrors("Given context string is invalid");
  // Nothing of this context survives the same filtering, so the ad is shown under "default" and an
  // error is logged. The second argument asks for the secondary unit, as the reported unit shows.
  Ads().ShowRewardedAd("?!", true);
  world.Play("watch-ad");
  // The reward comes before the dismissal, so a listener to the dismissal can rely on it having
  // been given.
  EXPECT_THAT(log.Take(), ElementsAre("RewardedTriggered default test-rewarded-secondary",
                                      "Rewarded default test-rewarded-secondary true",
                                      "RewardedDismissed default test-rewarded-secondary true",
                                      "RewardedFinished default test-rewarded-secondary true"));
  EXPECT_TRUE(world.Logged("Given context string is invalid", LogType::Error));
  EXPECT_TRUE(Ads().CurrentRewardedWatchStatus());
}

// Checks that a show ends in a Finished event even when no ad played, and that new ads are loaded
// afterwards.
TEST(AdManager, AnAdThatFailsToPlayOrExpiresFinishesAndIsLoadedAgain) {
  // Without a secondary unit there is a single rewarded ad, so the expiry below is reported once
  // for rewarded ads.
  AdWorld world(Json::object(), {{"settings/modules/advertisement", R"({"secondaryRewardedAdID": ""})"}});
  world.RunUntilLoaded();
  EventLog log;
  ListenToFullScreenAds(log);

  world.Play("ad-network fail-to-play");
  Ads().ShowRewardedAd("Shop", false);
  world.Play("watch-ad-if-shown\nwait 1");
  // An ad that fails to play is triggered and finished but never dismissed, as it was not on the
  // screen.
  EXPECT_THAT(log.Take(), ElementsAre("RewardedTriggered Shop test-rewarded",
                                      "RewardedFinished Shop test-rewarded false"));

  world.Play("ad-network expire");
  // Asked before the world runs on: the expired ad stops being ready at once, and one second later
  // its replacement is.
  EXPECT_FALSE(Ads().RewardedAdReadyToShow(false));
  world.Run(1);
  // The expired rewarded ad is finished under Shop, the context of the last show, though nobody
  // asked for it to be shown again.
  EXPECT_THAT(log.Take(),
              ElementsAre("Expired Default test-interstitial", "Finished Default test-interstitial",
                          "RewardedExpired test-rewarded", "RewardedFinished Shop test-rewarded false"));
  EXPECT_TRUE(Ads().RewardedAdReadyToShow(false));
  EXPECT_TRUE(Ads().InterstitialAdReadyToShow());
}

// Runs the same steps with the substitution off and on; the expected results differ only by that
// flag.
TEST(AdManager, AnInterstitialStandsInForAMissingRewardedAdOnlyWhenAllowed) {
  for (const bool allowed : {false, true}) {
    // The delay of 1000 seconds keeps any rewarded ad from being loaded during the test. The daily
    // limit of 0 shows that an interstitial standing in for a rewarded ad is not held back by that
    // limit.
    AdWorld world({{"showInterstitialInsteadOfRewarded", allowed},
                   {"secondsBeforeLoadingFirstRewarded", 1000},
                   {"maxInterstitialsPerDay", 0}});
    world.RunUntilLoaded();
    Sdk().GameEventManager().DispatchGameEvent(GameEventType::OnLevelStarted, {"1", "0"});
    EventLog log;
    ListenToFullScreenAds(log);

    EXPECT_EQ(Ads().RewardedAdReadyToShow(false), allowed);
    Ads().ShowRewardedAd("SkipLevel", false);
    world.Play("watch-ad-if-shown");
    const std::vector<std::string> standIn{"Dismissed InsteadOfRewarded test-interstitial",
                                           "Finished InsteadOfRewarded test-interstitial",
                                           "Rewarded InsteadOfRewarded test-interstitial false"};
    EXPECT_EQ(log.Take(), allowed ? standIn : std::vector<std::string>());
    EXPECT_EQ(Ads().CurrentRewardedWatchStatus(), allowed);
    EXPECT_EQ(Ads().GamesPlayedSinceLastInterstitial(), 1);
  }
}

// Level events carry texts, and ones that do not read as numbers must count as far advanced, so
// that conditions on level or progress do not block ads.
TEST(AdManager, UnreadableLevelEventsHoldNoAdBack) {
  AdWorld world;
  world.RunUntilPlayable();
  AllowErrors("[ANALYTICS] Dropped OnLevel");
  AllowErrors("[ML] OnLevelStarted is not recorded");
  IGameEventManager& events = Sdk().GameEventManager();
  // Spaces and a plus sign are accepted. A name counts as the highest level, and so does
  // 4294967296, which is 2 to the 32nd and would turn into level 0 if it were cut to 32 bits.
  const std::pair<std::string, int> levels[] = {{" +7 ", 7}, {"boss", INT32_MAX}, {"4294967296", INT32_MAX}};
  for (const auto& [text, level] : levels) {
    events.DispatchGameEvent(GameEventType::OnLevelStarted, {text, "0"});
    EXPECT_EQ(Ads().LastPlayedLevel(), level) << text;
  }
  events.DispatchGameEvent(GameEventType::OnLevelFailed, {"1", "half"});
  EXPECT_EQ(Ads().CurrentProgressLevel(), 1);
  // Reads as 0.25, which a float holds exactly, so comparing for equality is sound. It also moves
  // the progress away from 1, so that the 1 expected after the passed level must come from that
  // event.
  events.DispatchGameEvent(GameEventType::OnLevelFailed, {"1", "2.5e-1"});
  EXPECT_EQ(Ads().CurrentProgressLevel(), 0.25f);
  events.DispatchGameEvent(GameEventType::OnLevelPassed, {"1", "0"});
  EXPECT_EQ(Ads().CurrentProgressLevel(), 1);
}

// Switches advertising off in a running game and checks each operation for its warning, then
// switches it on again to see which subscriptions took hold.
TEST(AdManager, SwitchedOffItShowsNothingAndTellsNoOne) {
  AdWorld world;
  world.RunUntilLoaded();
  Ads().ShowBannerAd(MoPubBase::AdPosition::BottomCenter, MoPubBase::MaxAdSize::Width320Height50);
  world.Play("wait-text \"Test Banner\"");
  Network().Flush();
  EventLog log;
  // Kept in a variable because the same listener is handed to the unsubscription below.
  const IAdManager::OnInterstitialAdRejected rejected{&log, log.Note("Rejected")};
  Ads().SubscribeInterstitialAdRejected(rejected);
  // A reference into the live configuration, so each assignment takes effect for the next call.
  bool& enabled = Sdk().KestoGlobalConfig().advertisementEnabled;
  enabled = false;

  const auto warns = [&](std::string_view warning, const std::function<void()>& operation) {
    // Cleared each time, so that the count of one belongs to this operation alone, even where two
    // operations give the same warning.
    world.ClearLog();
    operation();
    EXPECT_EQ(world.LogCount(fmt::format("Ad Management Disabled, {}", warning), LogType::Warning), 1)
        << warning;
  };
  constexpr auto kProviderEvent = AdProviderEventType::OnAdjustUserIDReadyToSet;
  warns("unable to show rewarded ad.", [] { Ads().ShowRewardedAd("Shop", false); });
  warns("unable to show interstitial ad.", [] { EXPECT_FALSE(Ads().ShowInterstitialAd()); });
  warns("unable to show interstitial ad.", [] { EXPECT_FALSE(Ads().InterstitialAdReadyToShow()); });
  warns("ad manager events are disabled", [&] { Ads().SubscribeRewardedAdLoaded({&log, log.Note("Lost")}); });
  // Refused like the others: the listener stays subscribed, which the last expectation of this
  // test relies on.
  warns("ad manager events are disabled", [&] { Ads().UnsubscribeInterstitialAdRejected(rejected); });
  warns("ad manager events are disabled",
        [] { Ads().CallbackInterstitialAdRejected("Default", "unit", "off"); });
  warns("ad provider events are disabled", [&] { Ads().DispatchAdProviderEvent(kProviderEvent, {"id"}); });
  Ads().HideBannerAd();
  warns("unable to show banner ad.", [] { Ads().ShowBannerAd({}, {}); });
  EXPECT_FALSE(Ads().RewardedAdReadyToShow(false));
  world.Run(1);
  EXPECT_THAT(ui::VisibleTexts(), IsEmpty());

  enabled = true;
  // The listener for this event was offered while advertising was off and was never added, so
  // nothing is logged.
  Ads().CallbackRewardedAdLoaded(kRewardedUnit);
  EXPECT_THAT(log.Take(), IsEmpty());
  Ads().CallbackInterstitialAdRejected("Default", "unit", "on");
  EXPECT_THAT(log.Take(), ElementsAre("Rejected Default unit on"));
}

// Sends one event while the listener is subscribed and one after, and expects only the first to
// arrive.
TEST(AdManager, ProviderEventsReachTheirListeners) {
  AdWorld world;
  world.RunUntilLoaded();
  constexpr auto kType = AdProviderEventType::OnAdjustUserIDReadyToSet;
  // Addresses are kept rather than contents, so the comparison proves that the listener gets the
  // sender's own object and not a copy.
  std::vector<const EventData*> heard;
  const OnAdProviderEventSent listener = [&](const EventData& data) { heard.push_back(&data); };
  Ads().SubscribeAdProviderEvent(kType, listener);
  const EventData first{"first"};
  Ads().DispatchAdProviderEvent(kType, first);
  Ads().UnsubscribeAdProviderEvent(kType, listener);
  Ads().DispatchAdProviderEvent(kType, {"second"});
  EXPECT_THAT(heard, ElementsAre(&first));
}

// Uses a manager of its own that is never initialized. The calls must neither crash nor claim that
// an ad is ready.
TEST(AdManager, BeforeInitializeItOnlyWarns) {
  World world;
  AdManager ads;
  ads.ShowBannerAd({}, {});
  ads.HideBannerAd();
  ads.ShowRewardedAd("Shop", false);
  ads.DispatchAdProviderEvent({}, {});
  EXPECT_FALSE(ads.ShowInterstitialAd());
  EXPECT_FALSE(ads.InterstitialAdReadyToShow());
  EXPECT_FALSE(ads.RewardedAdReadyToShow(false));
  EXPECT_EQ(ads.IsConsentApplicable(), ConsentApplicability::Unknown);
  // One warning for each of the eight calls above, the question about consent included.
  EXPECT_EQ(world.LogCount("not initialized", LogType::Warning), 8);
}

}  // namespace
}  // namespace kesto::test
