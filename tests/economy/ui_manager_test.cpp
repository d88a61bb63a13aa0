/*
 * Checks the UI manager's events, popups and settings, the first two tests on bare objects and the
 * others through the SDK of an SdkWorld. An Ear collects the strings it is sent, so a test can
 * compare both the order and the number of calls. Tests with a world step it before they use
 * Sdk(), and run it until playable where a popup or an announcement depends on the start having
 * finished.
 */
#include "economy/ui/ui_manager.h"

#include <gmock/gmock.h>

#include "core/modules/game_event_module.h"
#include "engine/ui/hit_test.h"
#include "support/log_guard.h"
#include "support/sdk_world.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;

struct Ear : Referable {
  EventData heard;
  void Hear(const EventData& data) { heard.insert(heard.end(), data.begin(), data.end()); }
  void Echo(const EventData&) { heard.push_back("echo"); }
};

TEST(UIManager, EachEventTypeHasItsOwnListeners) {
  UIManager ui;
  Ear ear;
  ui.SubscribeUIEvent(UIEventType::OnShopButtonClicked, {&ear, &Ear::Hear});
  // A listener added twice is called twice, and the one unsubscription below takes away one of the
  // two, so the last dispatch is heard once.
  ui.SubscribeUIEvent(UIEventType::OnShopButtonClicked, {&ear, &Ear::Hear});
  ui.DispatchUIEvent(UIEventType::OnShopButtonClicked, {"twice"});
  ui.DispatchUIEvent(UIEventType::OnGiftButtonClicked, {"never"});
  ui.UnsubscribeUIEvent(UIEventType::OnShopButtonClicked, {&ear, &Ear::Hear});
  ui.DispatchUIEvent(UIEventType::OnShopButtonClicked, {"once"});
  EXPECT_THAT(ear.heard, ElementsAre("twice", "twice", "once"));
}

TEST(UIManager, AnEventsListenersJoinAndLeaveByNameOrByOperator) {
  UIEvent event;
  Ear ear;
  const OnEventSent hear(&ear, &Ear::Hear), echo(&ear, &Ear::Echo);
  event.AddListener(hear);
  (event + echo).AddListener(hear);
  event.RemoveListener(hear);  // The one that joined last.
  // The operator added echo to the event itself, so the list was hear, echo, hear. Without the
  // last one this gives "first" and then "echo".
  event.Dispatch({"first"});
  (event - hear).RemoveListener(echo);
  // Both ways of removing have emptied the event by now.
  event.Dispatch({"never"});
  EXPECT_THAT(ear.heard, ElementsAre("first", "echo"));
}

TEST(UIManager, CountsTheFirstRunPopupsOpeningsAcrossRuns) {
  // A run that ends before the SDK starts hears no quit, so the next run's session start finds the player
  // still there.
  AllowErrors("Consecutive App Continue Requested For Tracking Data");
  SdkWorld world({.remoteValues = R"({"kestoConsentPopupContent": "One more question follows."})"});
  Ear ear;
  for (int run = 0; run < 2; ++run) {
    if (run > 0) world.Restart();
    world.Step();
    // Subscribed again in each run and ahead of the opening, so that the count carried over the
    // restart is heard as 2.
    Sdk().GameEventManager().SubscribeGameEvent(GameEventType::OnKestoConsentPopupOpened, {&ear, &Ear::Hear});
    world.RunUntilPlayable("Decline");
  }
  Sdk().UIManager().OpenNewConsentPopUp(true);

  EXPECT_THAT(ear.heard, ElementsAre("1", "2", "3"));
  EXPECT_THAT(ui::VisibleTexts(), testing::IsSupersetOf({"Next", "Later", "One more question follows."}));
  EXPECT_EQ(Scene().FindByName("NewConsentCanvas")->Children().size(), 1u);
}

TEST(UIManager, AnnouncesTheManagementPopupOnceAnalyticsIsReady) {
  SdkWorld world;
  world.Step();
  IUIManager& ui = Sdk().UIManager();
  Ear ear;
  ui.SubscribeUIEvent(UIEventType::OnConsentPopupOpened, {&ear, &Ear::Hear});
  EXPECT_ANY_THROW(ui.OpenConsentPopupPageByName("NoSuchPage"));
  ui.OpenConsentManagementPopup(ConsentChangeReason::Auto);
  ui.OpenConsentManagementPopup(ConsentChangeReason::Forced);
  EXPECT_TRUE(ear.heard.empty());

  world.RunUntilPlayable();
  ui.OpenConsentManagementPopup(ConsentChangeReason::UserInitiated);
  world.Step(2);
  // Of the two early requests the first is announced once the start is done, and Forced is not
  // heard at all.
  EXPECT_THAT(ear.heard, ElementsAre("Auto", "UserInitiated"));
  EXPECT_EQ(Scene().FindByName("ConsentCanvas")->Children().size(), 1u);
}

TEST(UISettings, AnswerFromTheirGlobalConfigurationAndKeepIdsInOrder) {
  SdkWorld world({.assetPatches = {{"settings/modules/ui", R"({"uiPanelItemsIds": [1, 2, 3]})"}}});
  world.Step();
  IUISettings& settings = Sdk().UIManager().GetSettings();
  EXPECT_EQ(settings.GetMobileDevice()->resolution, glm::ivec2(1440, 2960));
  EXPECT_TRUE(settings.GetGlobalConfig().IsPanelHorizontal(UIPanelDetail::UIPanelTypeEnum::Top));
  EXPECT_FALSE(settings.GetGlobalConfig().IsPanelHorizontal(UIPanelDetail::UIPanelTypeEnum::Zoom));

  // Adding an id that is already in the list moves it to the end: 1, 2, 3 becomes 2, 3, 1, and
  // without 3 it is 2, 1. The popup item does not enter the panel list.
  settings.AddUIPanelItem(1);
  settings.DeleteUIPanelItem(3);
  settings.AddUIPopupItem(3);
  EXPECT_THAT(settings.GetUIPanelItemIds(), ElementsAre(2, 1));
}

}  // namespace
}  // namespace kesto::test
