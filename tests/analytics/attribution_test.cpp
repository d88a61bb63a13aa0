/*
 * Checks what the attribution module asks of Adjust, read back from the service's journal as
 * one-line summaries. Several tests wrap their actions in a lambda for AdjustCalls, which
 * separates them by time from the calls of the start-up and then ends the run. Expected tokens
 * come either from patched attribution settings or from the ad settings of the running SDK, so the
 * latter are read before the run ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/analytics_world.h"
#include "analytics/attribution/attribution_manager.h"
#include "core/modules/ab_testing_module.h"
#include "engine/storage/files.h"
#include "services/attribution/adjust_stand_in.h"
#include "services/mediation/impression_data.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using enum GameEventType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kTokens[] = R"({"level20PassedToken": "twenty", "rewardedImpressionToken": "rewarded",
                               "interstitialImpressionToken": ""})";

// The cast to a reference throws std::bad_cast if the SDK holds another implementation, so a wrong
// type cannot go unnoticed.
AttributionManager& Manager() { return dynamic_cast<AttributionManager&>(Sdk().AttributionManager()); }

// What Adjust is asked while `act` runs. Ends the run.
std::vector<std::string> AdjustCalls(AnalyticsWorld& world, const std::function<void()>& act) {
  // Moving the clock before and after the action gives its calls a time of their own, and the
  // journal is then filtered by exactly that time. The action must not let time pass itself, or
  // its later calls would be missing from the result.
  Time().Skip(1);
  const int64_t time = Time().UnixMs();
  act();
  Time().Skip(1);
  world.Quit();
  return world.Calls("adjust", time);
}

TEST(Adjust, OnlyPassingLevelTwentyIsAMilestone) {
  AnalyticsWorld world("settings/modules/attribution", kTokens);
  world.RunUntilStarted();
  const auto play = [] {
    // Of the four results only the third counts: 19 and 21 are other levels, and the first try at
    // 20 fails.
    for (const auto& [level, success] : {std::pair{19, true}, {20, false}, {20, true}, {21, true}}) {
      Reports().StartLevel(level, 0);
      Reports().FinishLevel(success, level, 0, 1);
    }
  };
  EXPECT_THAT(AdjustCalls(world, play), ElementsAre("TrackEvent twenty"));
  // The log proves that level 21 was heard and was held back by its number, not overlooked.
  EXPECT_TRUE(world.Logged("[ADJ] Level Passed: 21, token: twenty"));
}

TEST(Adjust, ImpressionsSendTheirTokenAndTheirRevenueRecordUnlessEmpty) {
  AnalyticsWorld world("settings/modules/attribution", kTokens);
  world.RunUntilStarted();
  const auto show = [] {
    Sdk().AdManager().CallbackRewardedAdImpression("c", "n", "p", 0.5, "u", 1);
    Sdk().AdManager().CallbackInterstitialAdImpression("c", "n", "p", 0.5, "u", 1);
    // The JSON text has to arrive unchanged as the revenue record. The default record after it
    // must cause no call.
    Sdk().AttributionManager().DispatchImpressionDataEvent("u", {.JsonRepresentation = R"({"id":1})"});
    Sdk().AttributionManager().DispatchImpressionDataEvent("u", {});
  };
  EXPECT_THAT(AdjustCalls(world, show),
              ElementsAre("TrackEvent rewarded", R"(TrackAdRevenue mopub {"id":1})"));
}

TEST(Adjust, OnlySuccessfulPurchasesAreRevenue) {
  AnalyticsWorld world;
  world.RunUntilStarted();
  const IAdSettings& tokens = Sdk().AdManager().GetSettings();
  const std::vector expected{"TrackEvent " + tokens.GetAdjustIAPToken() + " 1.99 EUR",
                             "TrackEvent " + tokens.GetAdjustSubscriptionToken() + " 5.0 USD"};
  AllowErrors("[ANALYTICS] Dropped OnIAPResponse");
  AllowErrors("[ANALYTICS] Dropped OnSubscriptionResponse");
  const auto buy = [] {
    // The failed round comes first and must add nothing, so just the two calls of the successful
    // round are expected.
    for (const bool status : {false, true}) {
      Reports().IAPResponse("R", "EUR", 1.99f, "pack", "gold", "shop", status);
      Reports().SubscriptionResponse("R", "USD", 5, "monthly", "vip", status);
    }
    // Three malformed events: "perhaps" is no truth value, "lots" is no number, and the last one
    // has too few texts. Each has to be dropped with an error, which is why those errors are
    // allowed above.
    Dispatch(OnIAPResponse, {"R", "EUR", "1", "pack", "gold", "shop", "perhaps"});
    Dispatch(OnSubscriptionResponse, {"R", "USD", "lots", "monthly", "vip", "True"});
    Dispatch(OnSubscriptionResponse, {"R"});
  };
  EXPECT_EQ(AdjustCalls(world, buy), expected);
  // Texts are counted from zero, so text 2 is "lots".
  EXPECT_TRUE(world.Logged("Dropped OnSubscriptionResponse: text 2 is not a number", LogType::Error));
}

TEST(Adjust, PopupAnswersCarryTheGroupAndTheResponse) {
  AnalyticsWorld world;
  world.RunUntilStarted();
  const IAdSettings& tokens = Sdk().AdManager().GetSettings();
  const std::string ours = "TrackEvent " + tokens.GetAdjustPrePermissionPromptToken() + " group=b";
  // The group of the system popup depends on the experiment: b if our own popup is shown first,
  // otherwise a. The group of our own popup is b in either case.
  const std::string system =
      "TrackEvent " + tokens.GetAdjustApplePopupToken() +
      (Sdk().ABTestingManager().GetBool("showKestoConsentFirst") ? " group=b" : " group=a");
  const auto answer = [] {
    // Six answers lead to four calls, as "?" is ignored by both popups. For the system popup 3
    // means authorized and 2 denied.
    for (const char* text : {"True", "false", "?"}) Dispatch(OnKestoConsentPopupResult, {text});
    for (const char* text : {"3", "2", "?"}) Dispatch(OnATTPopupResult, {text});
  };
  EXPECT_THAT(AdjustCalls(world, answer),
              ElementsAre(ours + " response=authorized", ours + " response=denied",
                          system + " response=authorized", system + " response=denied"));
}

TEST(Adjust, TheDeviceIdIsHandedToTheAdModuleOnceHoweverLateItComes) {
  AnalyticsWorld world("services/adjust", R"({"fails": true})");
  world.RunUntilStarted();
  EventData ids;
  Sdk().AdManager().SubscribeAdProviderEvent(AdProviderEventType::OnAdjustUserIDReadyToSet,
                                             [&](const EventData& texts) { ids.push_back(texts.at(0)); });
  world.Run(10);
  // The service fails at the start, so both ids come late. The first has to be passed on, and the
  // second must not replace it.
  for (const char* adid : {"first", "second"}) {
    Service<AdjustStandIn>().ReportAttribution({adid});
    world.Step(2);
  }
  EXPECT_THAT(ids, ElementsAre("first"));
}

TEST(Adjust, AConversionValueIsTrackedWithTheTotalRevenue) {
  AnalyticsWorld world("services/adjust", R"({"sessionSeconds": 10, "conversionValue": 4})");
  world.RunUntilStarted();
  Sdk().AdManager().CallbackRewardedAdImpression("c", "n", "p", 1.2345678, "u", 1);
  // The conversion value comes with the attribution callback, so quitting before this log line
  // would lose the event.
  world.Play("wait-log \"[ADJUST] AttributionChangedCallback: adid-\"");
  world.Quit();
  // The revenue is rounded to six decimals, from 1.2345678 to 1.234568. Other Facebook calls of
  // the run are allowed.
  EXPECT_THAT(
      world.Calls("facebook"),
      testing::IsSupersetOf({"Total_Revenue_Changed RevenueUpTo=1.234568",
                             "Adjust_Conversion_Value_Updated Conversion_Value=4 Total_Revenue=1.234568"}));
}

TEST(Adjust, StartsFromItsSettingsAndKeepsTheSecretOutOfEveryFile) {
  // The five secret numbers are too large for 32 bits, so they also test that the settings read
  // them in full width. They differ only in the last digit, which lets one search for their common
  // beginning find any of them.
  AnalyticsWorld world("settings/modules/attribution", R"({"attributionAdaptors": [{
      "kind": "AdjustAttributionAdaptor", "appToken": "app", "environment": "Production", "logLevel": "Verbose",
      "sendInBackground": true, "appSecretID": 9876543211, "appSecretInfo1": 9876543212,
      "appSecretInfo2": 9876543213, "appSecretInfo3": 9876543214, "appSecretInfo4": 9876543215}]})");
  world.RunUntilStarted();
  EXPECT_TRUE(Manager().IsAdaptersReady());
  world.Play("pause\nresume");
  world.Quit();

  const auto calls = world.Calls("adjust");
  EXPECT_EQ(calls.at(0), "Start Production true Verbose false true true india Adjust");
  EXPECT_THAT(calls, testing::IsSupersetOf({"OnPause", "OnResume"}));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(world.DataDir())) {
    // The walk also yields folders, which cannot be read as files.
    if (!entry.is_regular_file()) continue;
    EXPECT_EQ(ReadFile(entry.path()).value().find("987654321"), std::string::npos) << entry.path();
  }
}

TEST(Attribution, SwitchedOffItStartsNoServiceAndTheSdkStillRuns) {
  AnalyticsWorld world("settings/global_config", R"({"attributionEnabled": false})");
  world.RunUntilStarted();
  Reports().StartLevel(20, 0);
  Reports().FinishLevel(true, 20, 0, 1);
  world.Play("pause\nresume");

  // The two answers differ on purpose: the module never completes its start, yet with its adaptors
  // skipped it still reports them as ready.
  EXPECT_FALSE(Sdk().AttributionManager().IsInitCompleted());
  EXPECT_TRUE(Manager().IsAdaptersReady());
  EXPECT_TRUE(
      world.Logged("Attribution module is disabled, skipping adaptor initializations.", LogType::Warning));
  world.Quit();
  EXPECT_THAT(world.Calls("adjust"), IsEmpty());
  // The same level reaches analytics, so the empty Adjust journal is due to the switch and not to
  // a lost event.
  EXPECT_THAT(world.Calls("game_analytics"), Contains("NewProgressionEvent Complete Level_20 0"));
  EXPECT_THAT(world.Errors(), IsEmpty());
}

}  // namespace
}  // namespace kesto::test
