/*
 * Drives whole simulated runs of the SDK to pin when the manager's model events go out and how the
 * ad limits follow the player's history. State crosses a restart through the preferences, so the
 * tests plant, read or delete entries there between runs and move the clock instead of waiting.
 * The recorders hold what was dispatched, while the last test reads the limit in force from the
 * log. Work started by an update or a login shows up a frame later, which is why `world.Run(1)`
 * stands before many of the expectations.
 */
#include "playermodel/machine_learning_manager.h"

#include <gmock/gmock.h>

#include "core/events/integration_events.h"
#include "core/modules/ad_module.h"
#include "engine/runtime/device.h"
#include "platform/kesto_platform.h"
#include "playermodel/player_world.h"
#include "support/log_guard.h"

namespace kesto::test {
namespace {

using enum GameEventType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kStampKey[] = "kesto_ml_module_installation_tstamp";

class PlayerModelling : public testing::Test {
 protected:
  // The model events of one run that begins so many hours after the last.
  std::vector<GameEventType> ModelEventsOfARunAfter(int hours) {
    // Restart takes seconds, whereas the clock and the stored stamp count in milliseconds. The
    // recorder is made after it, so that it subscribes to the SDK of the new run and before that
    // run has started.
    world.Restart(hours * 3600);
    const HeardEvents heard({OnHardcoreUserModelRan, OnHighValueUserModelRan, OnAdChurnFeaturesReadyToSend});
    world.RunUntilStarted();
    world.Run(1);
    return heard.types;
  }

  SdkWorld world{WithNoAdTraffic()};
};

TEST_F(PlayerModelling, TheModelsGoOutOnceWhen48HoursHavePassed) {
  world.RunUntilStarted();
  EXPECT_THAT(ModelEventsOfARunAfter(47), IsEmpty());

  const int64_t installed = std::stoll(Prefs().GetString(kStampKey));
  const HeardEvents heard({OnHardcoreUserModelRan, OnHighValueUserModelRan, OnAdChurnFeaturesReadyToSend});
  Time().SetUnixMs(installed + 48 * kHour);
  // At exactly 48 hours the update is already due, but its events are not dispatched within the
  // call; the next frame brings them.
  Sdk().MLManager().Update(0);
  EXPECT_THAT(heard.types, IsEmpty());
  world.Run(1);
  EXPECT_THAT(heard.types,
              ElementsAre(OnHardcoreUserModelRan, OnHighValueUserModelRan, OnAdChurnFeaturesReadyToSend));
  EXPECT_THAT(heard.data, ElementsAre(SizeIs(55), SizeIs(55), SizeIs(6)));

  EXPECT_THAT(ModelEventsOfARunAfter(1), IsEmpty());
  // Each model has its own mark of having been sent. With this one gone, only that model goes out
  // again, and the run after it is silent once more.
  Prefs().Delete("kesto_ml_module_high_value_user_sent");
  EXPECT_THAT(ModelEventsOfARunAfter(1), ElementsAre(OnHighValueUserModelRan));
  EXPECT_THAT(ModelEventsOfARunAfter(1), IsEmpty());
}

TEST_F(PlayerModelling, ADamagedInstallationStampIsKeptAsideAndTheWaitBeginsAgain) {
  AllowErrors("The stored value \"kesto_ml_module_installation_tstamp\" is damaged");
  Prefs().SetString(kStampKey, "yesterday");
  EXPECT_THAT(ModelEventsOfARunAfter(1), IsEmpty());
  EXPECT_EQ(Prefs().GetString(std::string(kStampKey) + ".corrupt"), "yesterday");
  // 49 hours are counted from the stamp written by the run before, not from the damaged one.
  EXPECT_THAT(ModelEventsOfARunAfter(49), SizeIs(3));
}

TEST_F(PlayerModelling, EverySessionStartReportsTheSegmentsOnceThereIsALogin) {
  const auto startASession = [] {
    App().SetPaused(true);
    Time().Skip(3600);
    App().SetPaused(false);
  };
  const HeardEvents heard({OnAdChurnerSegmentAssignmentReady});
  AllowErrors("Login attempt ");
  ThisDevice().reachability = Reachability::NotReachable;
  world.RunUntilPlayable();
  Sdk().GameEventManager().DispatchGameEvent(OnSessionStart, {"1.13.0", "2", "2", "False", "2"});
  world.Run(1);
  // A session start without a login reports nothing yet; the reports held back come out after the
  // login below.
  EXPECT_THAT(heard.data, IsEmpty());

  ThisDevice().reachability = Reachability::LocalNetwork;
  world.RunUntilStarted();
  world.Run(1);
  ASSERT_THAT(heard.data, SizeIs(2));
  EXPECT_THAT(heard.data[0], ElementsAre("False", "False", "0", "0"));

  KestoPlatform::UpdateUserConsent(true, false);
  world.Run(1);
  EXPECT_THAT(heard.data, SizeIs(2)) << "a second login owes nothing";
  // No frame is run after this: the third report must be there by the time the app has been
  // resumed.
  startASession();
  EXPECT_THAT(heard.data, SizeIs(3));
}

TEST_F(PlayerModelling, ASetterTakesOnlyItsOwnKindOfContainer) {
  world.RunUntilStarted();
  const auto levels = std::make_shared<LevelContainer>();
  EXPECT_THROW(Sdk().MLManager().SetSessionCollectionContainer(levels), std::invalid_argument);
  Sdk().MLManager().SetLevelCollectionContainer(levels);
  // The test shares ownership of the container, so it can see that the level start reached this
  // very object.
  Sdk().GameEventManager().IntegrationEvents().StartLevel(1, 0);
  EXPECT_TRUE(levels->IsCurrentLevelRunning());
}

TEST(AdTolerance, APlayerWhoProvesTolerantGetsTheOtherInterstitialLimits) {
  // The two limit sets are JSON texts inside JSON strings, hence the escaped quotes.
  SdkWorld world({.remoteValues = R"({
    "useMLConfigs": true,
    "mlAdToleratorTrue": "{\"secondsBeforeFirstInterstitialFirstSession\": 1111}",
    "mlAdToleratorFalse": "{\"secondsBeforeFirstInterstitialFirstSession\": 9999}"})"});
  ModelConfig thresholds;
  thresholds.__set_InterstitialCountUpto(2);
  thresholds.__set_PadChurnMax(0.5);
  thresholds.__set_PadChurnNoReturnMin(-1);
  MLConfig config;
  config.__set_AdTolerator(thresholds);
  // Must come before RunUntilStarted, because it changes only the replies of later logins.
  ServeModels({config});
  world.RunUntilStarted();

  for (int seen = 0; seen <= 3; ++seen) {
    // Without this, the 9999 logged by an earlier pass could satisfy the expectation of a later
    // one.
    world.ClearLog();
    EXPECT_FALSE(Sdk().AdManager().ShowInterstitialAd());
    EXPECT_TRUE(world.Logged(seen <= 2 ? "MinTimeSinceLogin: 9999" : "MinTimeSinceLogin: 1111")) << seen;
    // Adds one finished interstitial to the history. With a bound of 2, passes 0, 1 and 2 still
    // log 9999; the fourth pass finds three and logs 1111.
    Interstitials().AdRequested("unit");
    Interstitials().AdTriggered("Default");
    Interstitials().AdDismissed();
  }
}

}  // namespace
}  // namespace kesto::test
