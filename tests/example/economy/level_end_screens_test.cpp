/*
 * Tests the add-on's result and retry screens, which end a level and may offer a reward for
 * watching an ad. A test opens a screen through Economics(), plays taps and ads as a script, and
 * then compares the coins, the game state, the dispatched events and what the screen's own event
 * reported. Balances build on the 100 coins of a new player, and the result screen's offer
 * multiplies the base reward by 3. Take() empties a log, so each check sees only what came after
 * the one before.
 */
#include "example/economy/screens/kesto_result_screen.h"
#include "example/example_world.h"

namespace kesto::example {
namespace {

using namespace test;
using namespace std::string_literals;
using enum GameEventType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// No rewarded ad is loaded or will load, and the interstitial that stands in outlasts several failed loads.
void LeaveOnlyAnInterstitial(ExampleWorld& world) {
  Network().settings.interstitialSeconds = 20;
  // Filling stops before the ad below uses up the loaded one. The other way round, a replacement
  // could load and the interstitial would not be needed.
  Network().settings.fills = false;
  Ads().ShowRewardedAd("Test", false);
  world.Play("watch-ad");
}
const Json kInterstitialStandsIn = {{"showInterstitialInsteadOfRewarded", true}};

// What a screen reported when it ended.
template <class... Args>
std::unique_ptr<EventLog> Hear(ListenerList<Args...>& event) {
  // The log is on the heap because its address identifies the listener and must stay the same when
  // the log is returned. The caller has to keep it for as long as it wants to listen.
  auto log = std::make_unique<EventLog>();
  // The casts turn flags and enums into numbers, so a multiplied result for level 10 with 430
  // coins reads "ended 1 10 430".
  event.Add(log.get(), [note = log->Note("ended")](Args... args) { note(static_cast<int>(args)...); });
  return log;
}

TEST(AddOnResultScreen, PaysTheBaseRewardAndWaitsOutAnInterstitial) {
  for (const char* style : {"HyperCasual", "Realistic"}) {
    ExampleWorld world({.addOn = {{"SelectedStyle", style}}, .remote = kInterstitialsAllowed});
    EventRecorder events({OnRewardMultiplyRejected, OnLevelPassed, OnExternalEventCallback});
    Economics().ShowResultScreen(true, 10);
    world.Run(1);
    // Level 10 pays 110, shown beside the balance of 100 and the tripled 330.
    EXPECT_THAT(ui::VisibleTexts(), IsSupersetOf({"100", "+110", "330"}));

    world.Play("tap-text \"No thanks\"");
    // The 110 coins are paid on the tap, before the interstitial is over. OnLevelPassed and the
    // closing event wait for the ad's end, so only the rejection has been reported by now.
    EXPECT_EQ(Coins(), 210);
    EXPECT_THAT(events.Take(), ElementsAre("OnRewardMultiplyRejected: "));
    world.Play("watch-ad\nwait 0.1");
    EXPECT_THAT(events.Take(),
                ElementsAre("OnLevelPassed: 10,210",
                            AddOnEvent("GEM_Result_Screen_Closed,level_id,10,base_reward,110,multiplier,3")));
    EXPECT_EQ(Economics().ActiveScreen(), nullptr);
    EXPECT_THAT(world.Errors(), IsEmpty());
  }
}

TEST(AddOnResultScreen, MultipliesOnlyForAnAdThatWasWatchedToItsEnd) {
  ExampleWorld world({.remote = kInterstitialsAllowed});
  const auto results = Hear(Economics().KestoResultScreen().ResultScreenResulted);
  Economics().ShowResultScreen(true, 10);
  world.Play("tap-object RewardedButton\nwatch-ad\nwait 1");
  // 100 + 3 × 110 = 430, and the leading 1 says that the reward was multiplied.
  EXPECT_THAT(results->Take(), ElementsAre("ended 1 10 430"));
  EXPECT_FALSE(ui::IsTextVisible("Test Ad"));

  Economics().ShowResultScreen(true, 10);
  // Closing the ad early earns the base reward only, 430 + 110 = 540. The watch-ad after it sits
  // out the interstitial that follows a reward that was not multiplied.
  world.Play("tap-object RewardedButton\ntap-object TestAdClose\nwatch-ad\nwait 0.1");
  EXPECT_THAT(results->Take(), ElementsAre("ended 0 10 540"));
}

TEST(AddOnResultScreen, KeepsWaitingWhenTheSecondaryUnitsAdExpires) {
  ExampleWorld world;
  Economics().ShowResultScreen(true, 1);
  // The expiry comes while the offer is already running and must not end the wait for its ad.
  // Level 1 pays 100, so the watched ad brings 100 + 3 × 100 = 400.
  world.Play("tap-object RewardedButton\nad-network expire\nwatch-ad");
  EXPECT_EQ(Coins(), 400);
}

TEST(AddOnResultScreen, AFailedLevelPaysNothingAndShowsTheRewardOfTheLastPassedOne) {
  ExampleWorld world;
  // The cast reaches the text fields of the concrete screen. Being a cast to a reference, it
  // throws if the screen is of another type.
  const auto& screen = dynamic_cast<const KestoResultScreen&>(Economics().KestoResultScreen());
  EventRecorder events({OnLevelFailed, OnExternalEventCallback});
  // No level has been passed yet, so the reward shown is +0 and the closing event carries a base
  // reward of 0.
  Economics().ShowResultScreen(false, 3);
  world.Play("tap-text Continue");
  EXPECT_EQ(screen.earnAmountText->Text(), "+0");
  EXPECT_THAT(events.Take(),
              ElementsAre("OnLevelFailed: 3,1",
                          AddOnEvent("GEM_Result_Screen_Closed,level_id,3,base_reward,0,multiplier,3")));

  Economics().ShowResultScreen(true, 10);
  world.Play("tap-text \"No thanks\"");
  // Drops the events of the passed level, so that the last check sees those of level 11 alone.
  events.Take();
  Economics().ShowResultScreen(false, 11);
  EXPECT_EQ(screen.earnAmountText->Text(), "+110");
  EXPECT_EQ(screen.multipliedEarnAmountText->Text(), "330");
  world.Play("tap-text Continue");
  // The failed level showed +110 but added nothing: 210 is still the 100 at the start plus the 110
  // of level 10.
  EXPECT_EQ(Coins(), 210);
  EXPECT_THAT(events.Take(),
              ElementsAre("OnLevelFailed: 11,1",
                          AddOnEvent("GEM_Result_Screen_Closed,level_id,11,base_reward,110,multiplier,3")));
}

TEST(AddOnResultScreen, PaysOnceThoughAnOfferWasAcceptedInVain) {
  ExampleWorld world;
  Economics().ShowResultScreen(true, 1);
  // The ad expires before the offer is tapped, so that tap leads to no ad, and the rejection pays
  // the base reward: 100 + 100 = 200.
  world.Play("wait 0.1\nad-network expire\ntap-object RewardedButton\ntap-text \"No thanks\"\nwait 2");
  EXPECT_EQ(Coins(), 200);
  // A rewarded ad for something else would pay again if the closed screen were still listening for
  // one.
  Ads().ShowRewardedAd("Other", false);
  world.Play("watch-ad");
  EXPECT_EQ(Coins(), 200);
}

TEST(AddOnResultScreen, CanLeaveInterstitialsToTheGame) {
  ExampleWorld world({.remote = kInterstitialsAllowed});
  Economics().ShowResultScreen(true, 1);
  // The flag is set on the open screen, before the tap that reads it. Interstitials are allowed in
  // this world, so without the flag the tap would bring one up.
  Scene().Find<KestoResultScreen>()->handleInterstitialAds = false;
  world.Play("tap-text \"No thanks\"");
  EXPECT_EQ(Economics().ActiveScreen(), nullptr);
  EXPECT_FALSE(ui::IsTextVisible("Test Ad"));
}

TEST(AddOnRetryScreen, ReportsTheFailureAtOnceAndGivesUpAfterEightSecondsOfGameTime) {
  ExampleWorld world;
  const auto results = Hear(Economics().KestoRetryScreen().RetryScreenResulted);
  EventRecorder events({OnLevelFailed, OnExternalEventCallback});
  Economics().ShowRetryScreen(4, RewardType::Revive);
  EXPECT_THAT(events.Take(), ElementsAre("OnLevelFailed: 4,1"));
  // At time scale 0 the 300 frames must not use up the countdown. After that, 7.8 seconds leave
  // the screen open and 0.3 more pass the limit of 8.
  Time().timeScale = 0;
  world.Step(300);
  Time().timeScale = 1;
  world.Run(7.8);
  EXPECT_TRUE(ui::IsTextVisible("Second\nChance?"));
  world.Run(0.3);
  EXPECT_THAT(results->Take(), ElementsAre("ended 0 0"));
  EXPECT_THAT(events.Take(),
              ElementsAre(AddOnEvent("GEM_Retry_Screen_Closed,level_id,4,reward_type,Revive")));
}

TEST(AddOnRetryScreen, TheGameGoesOnOnlyForAnAdThatWasWatchedToItsEnd) {
  ExampleWorld world({.addOn = {{"SelectedStyle", "Realistic"}}});
  EventLog ads;
  Ads().SubscribeRewardedAdTriggered({&ads, ads.Note("shown")});
  Economics().ShowRetryScreen(4, RewardType::SkipLevel);
  // Ten seconds are longer than the countdown of eight, so this also shows that the countdown does
  // not end the screen while its ad is showing.
  world.Play("wait-text Pass?\ntap-text SkipLevel\nwait 10");
  EXPECT_EQ(State(), GameState::AdBreak);
  world.Play("watch-ad\nwait 1");
  EXPECT_EQ(State(), GameState::CoreGame);
  EXPECT_THAT(ads.Take(), ElementsAre("shown SkipLevel " + kRewardedUnit));

  Economics().ShowRetryScreen(4, RewardType::Revive);
  // An ad closed early earns no second chance, and the game goes to the main menu instead of back
  // into the level.
  world.Play("tap-text Revive\ntap-object TestAdClose\nwait 0.1");
  EXPECT_EQ(State(), GameState::MainMenu);
}

TEST(AddOnRetryScreen, EndsOnceWhetherTheInterstitialOrTheCountdownIsFirst) {
  ExampleWorld world({.remote = kInterstitialsAllowed});
  const auto results = Hear(Economics().KestoRetryScreen().RetryScreenResulted);
  // After 0.1 seconds the interstitial ends first. After 10 the countdown of eight seconds has run
  // out behind it. The extra 10 seconds below give the slower of the two time to report a second
  // end, which must not come.
  for (const char* linger : {"wait 0.1", "wait 10"}) {
    Economics().ShowRetryScreen(4, RewardType::Revive);
    world.Play("tap-text \"No thanks\"\n"s + linger + "\nwatch-ad");
    EXPECT_THAT(results->Take(), ElementsAre("ended 0 0")) << linger;
    world.Run(10);
    EXPECT_THAT(results->Take(), IsEmpty()) << linger;
  }
  Economics().CloseActiveScreen();
  EXPECT_THAT(world.Errors(), IsEmpty());
}

// The result screen stays open, and its reject button pays the multiplied reward.
TEST(AddOnScreens, AnInterstitialThatStandsInEarnsTheReward) {
  {
    // The inner block ends this world before the next one is built.
    ExampleWorld world({.remote = kInterstitialStandsIn});
    LeaveOnlyAnInterstitial(world);
    const auto results = Hear(Economics().KestoResultScreen().ResultScreenResulted);
    Economics().ShowResultScreen(true, 1);
    world.Play("tap-object RewardedButton\nwatch-ad\nwait 1");
    // The interstitial alone pays nothing yet. The reject button then adds 3 × 100 to the 100
    // coins, and the result is reported as multiplied.
    EXPECT_EQ(Coins(), 100);
    EXPECT_NE(Economics().ActiveScreen(), nullptr);
    world.Play("tap-text \"No thanks\"\nwait 1");
    EXPECT_EQ(Coins(), 400);
    EXPECT_THAT(results->Take(), ElementsAre("ended 1 1 400"));
    EXPECT_FALSE(ui::IsTextVisible("Test Ad"));
  }
  ExampleWorld world({.remote = kInterstitialStandsIn});
  LeaveOnlyAnInterstitial(world);
  Economics().ShowRetryScreen(1, RewardType::Revive);
  world.Play("tap-text Revive\nwatch-ad\nwait 0.1");
  // Unlike the result screen, the retry screen needs no further tap: the game goes on once the
  // interstitial is over.
  EXPECT_EQ(State(), GameState::CoreGame);
}

TEST(AddOnScreens, DevelopmentModeRewardsWithoutAds) {
  // Ads are switched off altogether, so a reward that still depended on one would not arrive.
  ExampleWorld world({.addOn = {{"DevelopmentMode", true}},
                      .assetPatches = {{"settings/global_config", R"({"advertisementEnabled": false})"}}});
  Economics().ShowResultScreen(true, 1);
  world.Play("tap-object RewardedButton");
  EXPECT_EQ(Coins(), 400);
  world.Play("tap-object ShopButton\ntap-object RewardedButton\ntap-object CloseShop");
  // The shop's offer adds 500 to the 400 coins left by the result screen.
  EXPECT_EQ(Coins(), 900);
  Economics().ShowRetryScreen(1, RewardType::Revive);
  world.Play("tap-text Revive\nwait 0.1");
  EXPECT_EQ(State(), GameState::CoreGame);
}

// The ad is asked for even where no ad is needed, and the reward follows the request.
TEST(AddOnScreens, InDevelopmentModeTheRetryAndTheShopRewardOnlyOnceTheAdIsAskedFor) {
  // Each screen comes with a piece of the log line that marks its reward, because the order of the
  // two steps can be seen in the log alone.
  const std::pair<std::function<void(ExampleWorld&)>, const char*> screens[] = {
      {[](ExampleWorld& world) {
         Economics().ShowRetryScreen(1, RewardType::Revive);
         world.Play("tap-text Revive\nwait 0.1");
       },
       "second chance acquired"},
      {[](ExampleWorld& world) { world.Play("tap-object ShopButton\nwait 0.1\ntap-object RewardedButton"); },
       "Shop screen unsubscribe events"}};
  for (const auto& [useTheOffer, reward] : screens) {
    // Declared before the world, and so destroyed after it: messages logged while the world is
    // taken down still have a list to go to.
    std::vector<std::string> lines;
    ExampleWorld world({.addOn = {{"DevelopmentMode", true}}});
    Log::MessageReceived().Add([&lines, reward = reward](const std::string& line, LogType) {
      for (const char* part : {"ShowRewardedAd", reward}) {
        if (line.find(part) != std::string::npos) lines.push_back(part);
      }
    });
    useTheOffer(world);
    // The exact match also demands that the request and the reward are each logged once.
    EXPECT_THAT(lines, ElementsAre("ShowRewardedAd", reward));
  }
}

}  // namespace
}  // namespace kesto::example
