/*
 * Builds player histories by hand and checks the features computed from them, the models that
 * weigh those features, and the numbers sent with events. LogIn serves the configurations, starts
 * the world, empties the history and sets the clock, so it has to come before entries are added.
 * The helpers then write entries straight into the containers at chosen times, without playing
 * them. Features are read through MLFeaturesMVP or the manager, and the models combine them with
 * the coefficients served.
 */
#include <gmock/gmock.h>

#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/modules/data_module.h"
#include "engine/runtime/device.h"
#include "playermodel/features/local_number.h"
#include "playermodel/features/ml_features.h"
#include "playermodel/machine_learning_manager.h"
#include "playermodel/player_world.h"

namespace kesto::test {
namespace {

using enum HardcodedFeatureKeys;
using testing::ElementsAre;

constexpr int64_t kInstalled = 1'700'000'000'000;

// Times are counted from the installation.
class PlayerFeatures : public testing::Test {
 protected:
  void LogIn(std::vector<MLConfig> configs) {
    // The models must be on offer before the world starts, which is when the configuration is
    // picked up.
    ServeModels(std::move(configs));
    world.RunUntilStarted();
    ForgetHistory();
    // 60 hours are two and a half days, which the daily average rounds to 2.
    Time().SetUnixMs(kInstalled + 60 * kHour);
  }

  static CollectionEntry& Add(ICollectionContainer& container, int64_t start, int64_t length) {
    // The entry is changed in place after it was added, so the reference must be the one AddEntry
    // returns and not the entry passed in.
    CollectionEntry& entry = container.Collection().AddEntry(container.CreateEntry());
    entry.GetDetail<TimeDetail>()->StartAt(kInstalled + start);
    entry.GetDetail<TimeDetail>()->StopAt(kInstalled + start + length);
    return entry;
  }
  // An entry that has not started, as the containers keep one waiting at the end. It must not
  // count in the features.
  static void AddFresh(ICollectionContainer& container) {
    container.Collection().AddEntry(container.CreateEntry());
  }
  static CollectionEntry& AddAttempt(int level, LevelState state, int64_t start, int seconds) {
    CollectionEntry& entry = Add(Levels(), start, seconds * kSecond);
    entry.GetDetail<IdentifierDetail>()->EntryID = level;
    entry.GetDetail<LevelDetail>()->LevelState = state;
    return entry;
  }
  // The entry was already stopped by Add, yet the pause still shortens it: 50 s with a break of 10
  // s count as 40 s.
  static void Pause(CollectionEntry& entry, int64_t from, int64_t to) {
    entry.GetDetail<TimeDetail>()->PauseAt(kInstalled + from);
    entry.GetDetail<TimeDetail>()->ContinueAt(kInstalled + to);
  }
  enum Ending { kDismissed, kLeftOn };
  static void AddAd(ICollectionContainer& container, int64_t shown, Ending ending, float price) {
    AdvertisementDetail& ad = *Add(container, shown, 0).GetDetail<AdvertisementDetail>();
    ad.TriggeredAt = kInstalled + shown;
    // An ad without a dismissal time is one the player left the game on. This is what makes it
    // count as churned.
    if (ending == kDismissed) ad.DismissedAt = ad.TriggeredAt + 5 * kSecond;
    ad.Price = price;
  }

  static void AddHandWorkedHistory() {
    Pause(Add(Sessions(), 0, 2 * kHour), 30 * kMinute, 50 * kMinute);
    Add(Sessions(), 24 * kHour, kHour);
    Add(Sessions(), 48 * kHour, kHour);
    AddFresh(Sessions());

    using enum LevelState;
    // The first hour: 60 + 30 + 40 = 130 s in 3 attempts, 2 of them completed.
    AddAttempt(1, Success, 0, 60);
    AddAttempt(2, Failed, 5 * kMinute, 30);
    Pause(AddAttempt(2, Success, 10 * kMinute, 50), 10 * kMinute + 5 * kSecond, 10 * kMinute + 15 * kSecond);
    // Exactly one hour after the start already belongs to the next window: 20 + 25 + 15 + 50 = 110
    // s in 4 attempts.
    AddAttempt(3, Churned, kHour, 20);
    AddAttempt(3, Failed, 65 * kMinute, 25);
    AddAttempt(3, Failed, 70 * kMinute, 15);
    AddAttempt(3, Success, 80 * kMinute, 50);
    // The second day begins at exactly 24 hours: 10 + 5 + 20 + 30 + 55 = 120 s in 5 attempts. The
    // unknown attempt counts here, but its level 9 does not raise the levels reached above 6.
    AddAttempt(9, Unknown, 24 * kHour, 10);
    AddAttempt(4, Churned, 24 * kHour + kMinute, 5);
    AddAttempt(4, Success, 24 * kHour + 2 * kMinute, 20);
    AddAttempt(5, Success, 24 * kHour + 3 * kMinute, 30);
    AddAttempt(6, Success, 24 * kHour + 4 * kMinute, 55);
    // Outside the windows, but part of the totals: 7 completed attempts and 420 s over all 13.
    AddAttempt(1, Success, 48 * kHour, 60);
    AddFresh(Levels());

    AddAd(Interstitials(), 6 * kMinute, kDismissed, 0.5f);
    AddAd(Interstitials(), 30 * kMinute - kSecond, kLeftOn, 0.25f);  // Away for twenty minutes.
    AddAd(Interstitials(), 45 * kMinute, kLeftOn, 0.25f);            // Back after five.
    AddAd(Interstitials(), 66 * kMinute, kDismissed, 0.25f);
    AddAd(Interstitials(), 2 * kHour - kSecond, kLeftOn, 0.25f);  // Back the next day.
    AddFresh(Interstitials());
    for (int i = 0; i < 3; ++i) AddAd(RewardedAds(), i * kMinute, kDismissed, 0.5f);
    // The next session starts 11 minutes later, which is too long to count as coming back.
    AddAd(RewardedAds(), 48 * kHour - 11 * kMinute, kLeftOn, 0.75f);
    AddAd(Banners(), 0, kLeftOn, 0.25f);
    AddAd(Banners(), kMinute, kLeftOn, 0.125f);
    Sdk().DataManager().GetTracking().Data().AddIAPRevenue(4);
  }

  static MLConfig Averages(int levelDuration, int deviation) {
    MLConfig config;
    config.__set_avgLevelDurationAllUsersPerLevel(levelDuration);
    config.__set_stdDevLevelDuration(deviation);
    return config;
  }
  static ModelConfig Thresholds(double count, double churn, double noReturn) {
    ModelConfig model;
    // The lower and upper thresholds get the same value, so a test does not depend on which of the
    // two is compared.
    model.__set_InterstitialCountUpto(count);
    model.__set_PadChurnMin(churn);
    model.__set_PadChurnMax(churn);
    model.__set_PadChurnNoReturnMin(noReturn);
    model.__set_PadChurnNoReturnMax(noReturn);
    return model;
  }

  SdkWorld world{WithNoAdTraffic()};
  IMachineLearningManager* ml = &Sdk().MLManager();
};

TEST_F(PlayerFeatures, AHandWorkedHistoryGivesEveryFeatureProbabilityAndModel) {
  ModelConfig hardcore, highValue;
  hardcore.__set_intercept(-1);
  hardcore.__set_ScoreUpto(0.5);
  hardcore.__set_LevelsFailedUpto(0.25);
  hardcore.__set_H1_CompletedLevels(-0.125);
  hardcore.__set_PadChurnMin(100);  // Not a feature of this model.
  highValue.__set_intercept(1);
  highValue.__set_TotalRevenueUpto(-0.25);
  MLConfig config = Averages(54'000, 8000);
  config.__set_Hardcore(hardcore);
  config.__set_HighValue(highValue);
  config.__set_AdTolerator(Thresholds(4, 0.7, 0.5));
  config.__set_SerialChurner(Thresholds(4, 0.5, 0.5));
  // The second configuration must be ignored. The score shows it: 70,000 ms less 54,000 ms,
  // divided by 8000, is 2.
  LogIn({config, Averages(1, 1)});
  AddHandWorkedHistory();
  // Entries whose details were lost count for nothing.
  for (ICollectionContainer* container :
       std::initializer_list<ICollectionContainer*>{&Levels(), &Sessions(), &Interstitials(), &Banners()}) {
    // A completed level without identifier or time. LevelsCompletedUpto must still be 7, although
    // one of these is in the level container itself.
    container->Collection().AddEntry({}).AddDetail(LevelDetail())->LevelState = LevelState::Success;
  }

  const std::map<HardcodedFeatureKeys, float> expected = {
      {ScoreUpto, 2},
      {LevelsAttemptedUpto, 13},
      {LevelsFailedUpto, 3},
      {LevelsCompletedUpto, 7},
      {LevelsUnknownUpto, 1},
      {LevelsChurnedUpto, 2},
      {LevelsReachedUpto, 6},
      {InterstitialCountUpto, 5},
      {RewardedCountUpto, 4},
      {LevelTimeDifferenceUpto, 42'000},
      {LevelDurationUpto, 420'000},
      {AvgLevelDurationUpto, 70'000},
      {AvgDailyLevelsUpto, 3},
      {H1_Playtime, 130'000},
      {H1_24_Playtime, 110'000},
      {D1_Playtime, 120'000},
      {H1_GamePlays, 3},
      {H1_24_GamePlays, 4},
      {D1_GamePlays, 5},
      {H1_CompletedLevels, 2},
      {H1_24_CompletedLevels, 1},
      {D1_CompletedLevels, 3},
      {BannerRevenueUpto, 0.375f},
      {InterstitialRevenueUpto, 1.5f},
      {RewardedRevenueUpto, 2.25f},
      {IAPRevenueUpto, 4},
      {TotalRevenueUpto, 8.125f},
      {PadChurnMin, 0.6f},
      {PadChurnMax, 0.6f},
      {PadChurnNoReturnMin, 1 - 1.f / 3},
      {PadChurnNoReturnMax, 1 - 1.f / 3},
  };
  // A feature missing from the table makes at() throw, so a new one needs a value worked out here.
  for (const HardcodedFeatureKeys key : EnumValues<HardcodedFeatureKeys>()) {
    EXPECT_EQ(MLFeaturesMVP::GetFeatureValue(key), expected.at(key)) << EnumName(key);
  }
  // First the share of ads left on, then the share of those without a return, each for both kinds
  // together, interstitials and rewarded ads: 4 of 9, 3 of 5, 1 of 4, then 3 of 4, 2 of 3, 1 of 1.
  // The one return is the absence of five minutes.
  EXPECT_THAT(dynamic_cast<MachineLearningManager&>(*ml).AdChurnParameters(),
              ElementsAre("0.4444444", "0.6", "0.25", "0.75", "0.6666666", "1"));

  // The exponent is the weighted sum with its sign turned: -1 + 0.5 * 2 + 0.25 * 3 - 0.125 * 2 =
  // 0.5 gives -0.5. PadChurnMin would add 60 if the model took it in.
  EXPECT_EQ(ml->HardcoreUserModel().Exponent(), -0.5f);
  EXPECT_FLOAT_EQ(ml->HardcoreUserModel().Probability(), 0.62245933f);
  EXPECT_EQ(ml->HighValueUserModel().Exponent(), 1.03125f);
  const EventData data = ml->HighValueUserModel().EventParameters();
  // The probability, then a name and a value for each of 27 features. The four PadChurn features
  // are left out.
  ASSERT_EQ(data.size(), 55u);
  EXPECT_THAT(data[0], testing::StartsWith("0.26284"));
  EXPECT_EQ(std::tie(data[1], data[2], data[53], data[54]),
            std::tuple("ScoreUpto", "2", "TotalRevenueUpto", "8.125"));

  // Tolerant, as 5 is above 4, 0.6 below 0.7 and 0.6666666 above 0.5. The churner below fails on
  // the last value, which would have to be under 0.5.
  EXPECT_THAT(ml->AdToleratorModel().EventParameters(),
              ElementsAre("True", "intersitial_count", "5", "p_int_ad_churn", "0.6",
                          "p_int_ad_churn_no_return", "0.6666666"));
  EXPECT_FALSE(ml->SerialChurnerModel().IsSerialChurner());
}

TEST_F(PlayerFeatures, ASegmentNeedsAllThreeOfItsStrictTests) {
  // The player has seen 4 interstitials, left on half of them and stayed away after half of those.
  const struct {
    double count, churn, noReturn;
    // A tolerator leaves on fewer ads than the threshold and fails to return more often, and a
    // churner is the reverse. Both need more ads than the count. Equality fails a test, and 0.5 +
    // 1e-12 is equal to 0.5 once it is a float.
    bool tolerator, churner;
  } cases[] = {{3, 0.6, 0.4, true, false},  {3, 0.4, 0.6, false, true},  {4, 0.6, 0.4, false, false},
               {4, 0.4, 0.6, false, false}, {3, 0.5, 0.4, false, false}, {3, 0.5, 0.6, false, false},
               {3, 0.6, 0.5, false, false}, {3, 0.4, 0.5, false, false}, {3, 0.5 + 1e-12, 0.4, false, false}};
  for (const auto& [count, churn, noReturn, tolerator, churner] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", count, churn, noReturn));
    world.Restart();
    MLConfig config;
    config.__set_AdTolerator(Thresholds(count, churn, noReturn));
    config.__set_SerialChurner(Thresholds(count, churn, noReturn));
    LogIn({config});
    Add(Sessions(), 0, kHour);
    // Of the two ads left on, the one at a minute lies within the session and counts as a return.
    // The one at an hour is at its end, with no session after it.
    for (const int64_t shown : {kMinute, kHour}) {
      for (const Ending ending : {kDismissed, kLeftOn}) AddAd(Interstitials(), shown, ending, 0);
    }
    // Asked for anew, as ml was fetched before the restart.
    EXPECT_EQ(Sdk().MLManager().AdToleratorModel().IsAdTolerator(), tolerator);
    EXPECT_EQ(Sdk().MLManager().SerialChurnerModel().IsSerialChurner(), churner);
  }
}

TEST_F(PlayerFeatures, NoHistoryAndNoConfigurationGiveNeutralValues) {
  LogIn({});
  for (int number = -1; number <= 31; ++number) {
    // The cast also lets through a number such as -1, which names no feature and must give 0 like
    // an empty history.
    const auto key = static_cast<HardcodedFeatureKeys>(number);
    EXPECT_EQ(MLFeaturesMVP::GetFeatureValue(key), key == LevelsReachedUpto    ? 1
                                                   : key == AvgDailyLevelsUpto ? 0.5f
                                                                               : 0)
        << number;
  }
  EXPECT_EQ(ml->GetCoef(Thresholds(1, 1, 1), static_cast<HardcodedFeatureKeys>(31)), 0);
  // Without coefficients the exponent is 0, and the logistic function gives one half.
  EXPECT_EQ(ml->HardcoreUserModel().EventParameters()[0], "0.5");
  EXPECT_FALSE(ml->AdToleratorModel().IsAdTolerator());
  EXPECT_FALSE(ml->SerialChurnerModel().IsSerialChurner());
}

TEST_F(PlayerFeatures, ExtremesAreClampedAndDoNotOverflow) {
  LogIn({Averages(2'000'000'000, 1)});
  Add(Sessions(), 0, kHour);
  AddAttempt(1, LevelState::Success, 0, 70 * 60);
  AddAttempt(2, LevelState::Success, 2 * kHour, 70 * 60);
  EXPECT_EQ(MLFeaturesMVP::ScoreUpto(), -3);
  // Two levels of 4.2 million ms against an expected 2 billion each. The 4 billion do not fit in
  // 32 signed bits.
  EXPECT_EQ(MLFeaturesMVP::GetFeatureValue(LevelTimeDifferenceUpto), 8.4e6f - 4e9f);
  // The attempt of 70 minutes is cut at the end of its window. The 10 minutes left over do not
  // pass to the next one, which holds just the second attempt.
  EXPECT_EQ(MLFeaturesMVP::H1_Playtime(), 60 * kMinute);
  EXPECT_EQ(MLFeaturesMVP::H1_24_Playtime(), 70 * kMinute);
}

TEST_F(PlayerFeatures, DaysRoundToEvenFromTheFirstSessionThatStarted) {
  LogIn({});
  // A session that did not start comes first. The daily average passes over it and counts from the
  // next, while the windows find no beginning and stay empty.
  AddFresh(Sessions());
  Add(Sessions(), 0, kHour);
  AddAttempt(1, LevelState::Success, 0, 10);
  EXPECT_EQ(MLFeaturesMVP::H1_GamePlays(), 0) << "the windows go by the very first entry";

  // Hours over 24 give 0.42, 1.5, 2.5, 2.54 and 3.5. Halves go to the even neighbour, so 36 and 60
  // hours are both 2 days, and less than one day counts as 1.
  const std::pair<int, float> cases[] = {{10, 1}, {36, 2}, {60, 2}, {61, 3}, {84, 4}};
  for (const auto& [hours, days] : cases) {
    Time().SetUnixMs(kInstalled + hours * kHour);
    EXPECT_EQ(MLFeaturesMVP::AvgDailyLevelsUpto(), 1 / days) << hours;
  }
}

TEST_F(PlayerFeatures, AReturnIsFoundAmongSessionsThatOverlapOrAreOutOfOrder) {
  LogIn({});
  Add(Sessions(), 30 * kHour, kHour);
  Add(Sessions(), 0, 10 * kHour);
  Add(Sessions(), kHour, kHour);
  Add(Sessions(), 2 * kHour, kHour);
  // At 5 the player is still in the long session, though shorter ones listed after it have ended,
  // and at 30 a session starts. After 20 the next is ten hours off and after 40 there is none, so
  // 2 of 4 do not return.
  for (const int hours : {5, 20, 30, 40}) AddAd(RewardedAds(), hours * kHour, kLeftOn, 0);
  EXPECT_EQ(MLFeaturesMVP::ProbabilityOfNotComingBackAfterRewardedAdChurn(), 0.5f);
}

TEST_F(PlayerFeatures, EveryEvaluationOfTheTotalRevenueIsTrackedAsTheDeviceWritesNumbers) {
  LogIn({});
  AddAd(Banners(), 0, kDismissed, 1.5f);
  // Must exist before the first evaluation, as it collects the events sent from then on.
  const HeardEvents heard({GameEventType::OnCustomTrackingEvent});
  // Building the parameters evaluates the total twice, which accounts for the first two events.
  // The call after the change of language sends the third, with a decimal comma.
  ml->HardcoreUserModel().EventParameters();
  ThisDevice().language = "fi-FI";
  EXPECT_EQ(ml->TotalRevenueUpto(), 1.5f);

  const auto total = [](const char* text) {
    return ElementsAre("Total_Revenue_Changed", "RevenueUpTo", text);
  };
  EXPECT_THAT(heard.data, ElementsAre(total("1.5"), total("1.5"), total("1,5")));
  EXPECT_EQ(ToLocalNumber(0.00001f), "1E-05");
  // Seven significant digits are kept, so the number is rounded after the third decimal place.
  EXPECT_EQ(ToLocalNumber(1234.56789f), "1234,568");
}

}  // namespace
}  // namespace kesto::test
