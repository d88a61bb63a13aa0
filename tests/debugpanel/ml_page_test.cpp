/*
 * Taps through the machine learning page of a running panel and checks the cards, feature lines
 * and wedges it draws. The tests fill the SDK's containers or set models and then tap, because a
 * view shows new data once it is drawn again. The card time test needs no panel, as it calls the
 * formatting function directly. Bad entries and a throwing model are put in on purpose, to see how
 * far a failure spreads.
 */
#include <gmock/gmock.h>
#include <morvo/morvo_types.h>

#include "core/modules/machine_learning_module.h"
#include "debugpanel/ml/local_date_time.h"
#include "debugpanel/ml/ml_tabs.h"
#include "debugpanel/ml/ml_widgets.h"
#include "engine/runtime/device.h"
#include "engine/ui/hit_test.h"
#include "history/collection_container.h"
#include "platform/console.h"
#include "platform/kesto_platform.h"
#include "support/log_guard.h"
#include "support/panel_world.h"

namespace kesto::debugpanel {
namespace {

using namespace test;
using namespace testing;

// In Unix milliseconds: 1,709,985,600 seconds are 19,791.5 days, which is noon in UTC.
constexpr int64_t kNoon = 1'709'985'600'000;  // Of 9 March 2024.

struct FixedModel : ILogisticModel {
  std::optional<float> probability;

  explicit FixedModel(std::optional<float> value) : probability(value) {}
  EventData EventParameters() const override { return {}; }
  float Exponent() const override { return 0; }
  // With no value the throw takes the place of the result, which lets a test play a model that
  // cannot compute.
  float Probability() const override {
    return probability ? *probability : throw std::runtime_error("no weights");
  }
};

struct Tolerator : IAdToleratorModel {
  EventData EventParameters() const override { return {}; }
  bool IsAdTolerator() const override { return true; }
};

class MLPage : public Test {
 protected:
  MLPage() { world.Open("Player"); }

  // The container makes the entry itself, so it has the details that belong to that container. The
  // returned reference is to the stored entry, so values set through it afterwards show on the
  // card.
  static CollectionEntry& Append(ICollectionContainer& container) {
    return container.Collection().AddEntry(container.CreateEntry());
  }
  void Choose(const std::string& container) {
    world.Play("tap-object \"Containers\"\ntap-text \"" + container + "\"");
  }
  static const std::vector<SceneObject*>& Cards() { return PanelPart<MLData>().content->Children(); }

  // Fill amounts and turns about z, in degrees.
  static std::vector<std::pair<float, int>> Wedges() {
    std::vector<std::pair<float, int>> wedges;
    for (const auto* wedge : Scene().FindByName("Wedges")->GetAllInChildren<ui::Image>()) {
      // Turning the right-hand vector and measuring its angle gives the turn with its sign: a
      // quarter turn clockwise takes it to (0, -1), which reads as -90.
      const Vec3 right = wedge->Object().LocalRotation() * kRight;
      wedges.emplace_back(wedge->fillAmount, std::lround(glm::degrees(std::atan2(right.y, right.x))));
    }
    return wedges;
  }

  // Stays the first member: members are built in this order, and the two references below are
  // taken from the running SDK and its panel.
  PanelWorld world;
  IMachineLearningManager& ml = Sdk().MLManager();
  MLPageElement& page = PanelPart<MLPageElement>();
};

TEST_F(MLPage, OpensOnTheSessionsAndListsAContainerNewestFirst) {
  EXPECT_TRUE(page.initialToggle->IsOn());
  ASSERT_THAT(Cards(), SizeIs(1));
  EXPECT_THAT(TextsUnder(*Cards()[0]),
              AllOf(SizeIs(8), Contains("Finished At: ---"), Contains("Running: True")));

  CollectionEntry& attempt = Append(ml.LevelCollectionContainer());
  attempt.GetDetail<IdentifierDetail>()->EntryID = 12;
  attempt.GetDetail<LevelDetail>()->LevelState = LevelState::Failed;
  attempt.GetDetail<LevelDetail>()->Retried = true;
  attempt.GetDetail<TimeDetail>()->StartAt(kNoon);
  // 61,999 ms shows that parts of a second are dropped, not rounded: 61 sec, and 12:01:01.
  attempt.GetDetail<TimeDetail>()->StopAt(kNoon + 61'999);
  Choose("Level");
  // Level already held one entry, so the new one has to come first.
  ASSERT_THAT(Cards(), SizeIs(2));
  EXPECT_THAT(TextsUnder(*Cards()[0]),
              ElementsAre("ID: 12", "LevelState: <color=#ff0000ff>Failed</color>", "Retried: True",
                          "Skipped: False", "Started At: 3/9/2024 12:00:00 PM",
                          "Finished At: 3/9/2024 12:01:01 PM", "Running: False", "Total Duration: 61 sec",
                          "Inactive Duration: 0 sec", "Online Duration: 61 sec", "Offline Duration: 0 sec"));
}

TEST_F(MLPage, AnAdCardHasTwentyFiveLines) {
  AdvertisementDetail& ad = *Append(ml.RewardedAdCollectionContainer()).GetDetail<AdvertisementDetail>();
  ad.AdUnitID = "unit";
  ad.Price = 0.25f;
  ad.TriggeredAt = kNoon;
  Choose("Rewarded");
  const auto lines = TextsUnder(*Cards().at(0));
  EXPECT_THAT(lines,
              AllOf(SizeIs(25), IsSupersetOf({"Ad Unit ID: unit", "Ad Type: Rewarded", "Price: 0.25",
                                              "Trigger At At: <color=#00ffffff>3/9/2024 12:00:00 PM</color>",
                                              "Impression At: <color=#00ff00ff>---</color>"})));
  EXPECT_EQ(Cards()[0]->Get<TrackRequestEntryUI>()->lineArea->Size().y, 1510);
}

TEST(CardTimes, AreWrittenAsTheDevicesLanguageWritesThem) {
  World world;
  const auto at = [](int64_t msAfterNoon) { return KestoExtensions::ToDateTime(kNoon + msAfterNoon); };
  // Offsets from noon: 18,300,000 ms is 5 h 5 min, giving 17:05:00, and -43,193,000 ms is 7 s
  // short of twelve hours back, giving 00:00:07.
  const int64_t evening = 18'300'000, justAfterMidnight = -43'193'000;
  const struct {
    const char* language;
    int64_t time;
    const char* text;
  } cases[] = {
      {"en", 0, "3/9/2024 12:00:00 PM"},         {"en-US", justAfterMidnight, "3/9/2024 12:00:07 AM"},
      {"en", evening, "3/9/2024 5:05:00 PM"},    {"en_GB", evening, "09/03/2024 17:05:00"},
      {"fi-FI", evening, "9.3.2024 17.05.00"},   {"de", justAfterMidnight, "09.03.2024 00:00:07"},
      {"ja-JP", evening, "2024/03/09 17:05:00"}, {"", evening, "03/09/2024 17:05:00"},
      {"xx", evening, "03/09/2024 17:05:00"}};
  // Language and region may be joined by a hyphen or an underscore. An empty or unknown language
  // gets the zero-padded form with the month first and a 24-hour clock.
  for (const auto& [language, time, text] : cases) {
    ThisDevice().language = language;
    EXPECT_EQ(ToLocalDateTime(at(time)), text) << language;
  }
}

TEST_F(MLPage, BadDataFailsOnlyWhatDependsOnIt) {
  // An entry with no details at all still gets a card, only without text.
  ml.BannerAdCollectionContainer().Collection().AddEntry(CollectionEntry());
  Choose("Banner");
  EXPECT_THAT(TextsUnder(*Cards().at(0)), IsEmpty());

  Append(ml.LevelCollectionContainer()).GetDetail<LevelDetail>()->LevelState = static_cast<LevelState>(6);
  EXPECT_THROW(PanelPart<MLData>().LogMLData(1), std::out_of_range);
  // The throw must not cost the other card its lines: the bad entry is the newest and comes first,
  // so the last card is the older one.
  EXPECT_THAT(TextsUnder(*Cards().back()), SizeIs(11));
  EXPECT_THROW(PanelPart<MLData>().LogMLData(5), std::out_of_range);
  // An index with no container throws as well, and by then the former cards are gone.
  EXPECT_THAT(Cards(), IsEmpty());
}

TEST_F(MLPage, FeaturesAreComputedAtEachOpeningAndASecondClickOnlyScrollsUp) {
  int computed = 0;
  // Computing the features sends this event once, so counting it counts the computations.
  KestoPlatform::AnalyticsEventRequested->Add(
      [&](const AnalyticsEvent& event) { computed += event.name == "Total_Revenue_Changed"; });
  const SceneObject& features = *PanelPart<MLFeatures>().content;
  const float heightWithControls = page.scrollView->Frame().Size().y;

  // Scrolling down first gives the second click something to undo.
  world.Play("tap-text \"Features\"\nwheel 0.5 0.6 -3");
  EXPECT_THAT(TextsUnder(features),
              AllOf(SizeIs(31), Contains("    LevelsFailedUpto = <color=#00ff00ff>0</color>")));
  EXPECT_EQ(page.scrollView->Frame().Size().y, heightWithControls + 50);
  EXPECT_EQ(PanelPart<MLFeatures>().Object().Get<ui::Image>()->color, Color::Hex(0x292929));
  EXPECT_EQ(PanelPart<MLData>().Object().Get<ui::Image>()->color, Color::Hex(0x151515));
  EXPECT_GT(page.scrollView->Offset(), 0);
  world.Play("tap-text \"Features\"");
  EXPECT_EQ(page.scrollView->Offset(), 0);
  EXPECT_EQ(computed, 1);

  Append(ml.LevelCollectionContainer()).GetDetail<LevelDetail>()->LevelState = LevelState::Failed;
  // Leaving the tab and coming back computes the features again, so the failed level counts from
  // here on.
  world.Play("tap-text \"Data\"\ntap-text \"Features\"");
  EXPECT_THAT(TextsUnder(features),
              AllOf(SizeIs(31), Contains("    LevelsFailedUpto = <color=#00ff00ff>1</color>")));
  // Counts the objects as well as their texts, so rows of the first opening may not be left
  // behind.
  EXPECT_THAT(features.Children(), SizeIs(31));
  EXPECT_EQ(computed, 2);
}

TEST_F(MLPage, EachModelDrawsItsValueAndTheRestAsTwoWedges) {
  ml.SetHardcoreUserModel(std::make_shared<FixedModel>(0.25f));
  ml.SetHighValueUserModel(std::make_shared<FixedModel>(0.125f));
  ml.SetAdToleratorModel(std::make_shared<Tolerator>());
  const struct {
    const char *button, *title, *value;
    float fill;
    // The second wedge starts where the first ends, so it is turned by -360 times the fill: 0.25
    // gives -90 and 0.125 gives -45. At a fill of 1 the full circle comes out as 0.
    int turn;
  } cases[] = {{"Models", "Hardcore Probability", "0.25", 0.25f, -90},
               {"High value", "High Value Probability", "0.125", 0.125f, -45},
               {"Ad tolerator", "Is Ad Tolerator ?", "1", 1, 0},
               {"Serial churner", "Is Serial Churner ?", "0", 0, 0},
               {"Hardcore", "Hardcore Probability", "0.25", 0.25f, -90}};
  // Models opens the tab with the hardcore model drawn, so it has to come first; the last case
  // gets back to that model by its own button.
  for (const auto& [button, title, value, fill, turn] : cases) {
    world.Play(fmt::format("tap-text \"{}\"", button));
    EXPECT_THAT(TextsUnder(*PanelPart<MLModel>().content), ElementsAre(title, value));
    EXPECT_THAT(Wedges(), ElementsAre(Pair(fill, 0), Pair(1 - fill, turn))) << title;
  }
}

TEST_F(MLPage, AFailingModelIsReportedAndTheOthersStillDraw) {
  AllowErrors("no weights");
  ConsoleRedirector::Redirect();
  ml.SetHardcoreUserModel(std::make_shared<FixedModel>(std::nullopt));
  world.Play("tap-text \"Models\"");
  EXPECT_TRUE(world.Logged("[Admin Panel] Error trying to get probability for Hardcore Model: no weights"));
  // The exception is logged as an error once, besides the readable line with the model's name.
  EXPECT_THAT(world.Errors(), ElementsAre("no weights"));
  EXPECT_THAT(Wedges(), IsEmpty());
  world.Play("tap-text \"High value\"");
  EXPECT_THAT(Wedges(), SizeIs(2));
}

}  // namespace
}  // namespace kesto::debugpanel
