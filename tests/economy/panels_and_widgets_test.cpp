/*
 * Checks that panels and small widgets take the right pose, size or state when the game state, an
 * event or their content changes. Panel items go through BuildPanels into the UI manager's list of
 * navigation targets, and from then on a change of game state moves them. Widget tests add a
 * component to a scene, set its fields and then drive it by events or direct calls. Each test
 * creates its world before it touches Scene() or Sdk(). Pure layout needs just a World, managers
 * need an SdkWorld, and the advert test plays scripts in a ScreenWorld.
 */
#include "core/content/content_item_utility.h"
#include "economy/economy_world.h"
#include "economy/panels/ui_panel_builder.h"
#include "economy/ui/ui_manager.h"
#include "economy/widgets/button_widgets.h"
#include "economy/widgets/settings_widgets.h"
#include "economy/widgets/status_widgets.h"
#include "economy/widgets/vertical_growing_grid.h"
#include "support/event_recorder.h"

namespace kesto::test {
namespace {

using testing::ElementsAre;
using Position = UIPanelDetail::UIPanelTypeEnum;

// For the main menu, from a quarter to three quarters of its edge.
ContentItemPtr PanelItem(Position position) {
  ContentItemPtr item = ContentItemUtility::CreateUIPanelItem(1);
  UIPanelDetail& detail = *item->GetDetail<UIPanelDetail>();
  detail.PanelPosition = position;
  detail.StartPercentage = 0.25f;
  detail.EndPercentage = 0.75f;
  // In a state outside this list the panel hides, which is how CoreGame sends it away below.
  detail.VisibleStates = {GameState::MainMenu};
  return item;
}

auto BuildPanels(const ContentItemList& items) {
  return UIPanelBuilder::BuildUIPanels(Sdk().UIManager().GetSettings(), Sdk().GameModManager(),
                                       ui::CreateCanvas("Panels"), items);
}

// The anchors, the alpha and the scale.
std::string Pose(const UINavigationTarget& panel) {
  // Anchors as min x, min y, max x, max y. The shortest exact form of each float is printed, so a
  // rounding error in an anchor would show as extra digits and fail the comparison.
  const ui::Rect& rect = ui::RectOf(panel.Object());
  return fmt::format("{} {} {} {}, {} {}", rect.AnchorMin().x, rect.AnchorMin().y, rect.AnchorMax().x,
                     rect.AnchorMax().y, panel.Object().Get<ui::CanvasGroup>()->alpha,
                     panel.Object().LocalScale().x);
}

TEST(Panels, StartHiddenAndFollowTheStateOnceAttachedToTheModule) {
  SdkWorld world;
  world.RunUntilPlayable();
  // Edge panels are 0.2 of the screen thick and hide by moving just that far outward: Top goes
  // from 0.8..1 to 1..1.2. Fade and Zoom keep their anchors and drop alpha or scale to 0.
  const struct {
    Position position;
    const char *shown, *hidden;
  } cases[] = {{Position::Top, "0.25 0.8 0.75 1, 1 1", "0.25 1 0.75 1.2, 1 1"},
               {Position::Bottom, "0.25 0 0.75 0.2, 1 1", "0.25 -0.2 0.75 0, 1 1"},
               {Position::Left, "0 0.25 0.2 0.75, 1 1", "-0.2 0.25 0 0.75, 1 1"},
               {Position::Right, "0.8 0.25 1 0.75, 1 1", "1 0.25 1.2 0.75, 1 1"},
               {Position::Fade, "0 0.25 1 0.75, 1 1", "0 0.25 1 0.75, 0 1"},
               {Position::Zoom, "0 0.25 1 0.75, 1 1", "0 0.25 1 0.75, 1 0"}};
  // A reference, so that assigning to it below attaches the new panels and replaces those of the
  // case before.
  auto& attached = dynamic_cast<UIManager&>(Sdk().UIManager()).navigationTargets;
  for (const auto& [position, shown, hidden] : cases) {
    attached = BuildPanels({PanelItem(position)});
    // Built while the state is not MainMenu, so the panel must begin hidden, before it has heard
    // of a change.
    EXPECT_EQ(Pose(*attached.at(0)), hidden);
    Sdk().GameStateManager().SetCurrentState(GameState::MainMenu);
    // Read without stepping the world: the pose has to be in place as soon as the state is set.
    EXPECT_EQ(Pose(*attached[0]), shown);
    Sdk().GameStateManager().SetCurrentState(GameState::CoreGame);
    EXPECT_EQ(Pose(*attached[0]), hidden);
  }
}

TEST(Panels, AnItemOrTemplateThatLacksAPartStopsTheBuild) {
  SdkWorld world(
      {.assetPatches = {{"settings/global_ui",
                         R"({"panelTemplateLinks": [{"panelType": "Top", "template": "ui/Popup"}]})"}}});
  // In turn: an item that carries no panel detail, a template unfit to be a panel, and a position
  // for which the list above links no template.
  for (const ContentItemPtr& item :
       {ContentItemUtility::CreateCurrencyItem(1), PanelItem(Position::Top), PanelItem(Position::Left)})
    EXPECT_THROW(BuildPanels({item}), ConfigError);
}

TEST(Widgets, ABadgeFollowsItsEventsAndNeverTheAbsentOne) {
  SdkWorld world;
  auto& notification = Scene().Create("Button").Add<UIButtonNotification>();
  const SceneObject& badge = *(notification.notificationIconContainer = Scene().Create("Badge"));
  notification.showOnGameEvent = GameEventType::OnNewGift;
  notification.hideOnUIEvent = UIEventType::OnGiftButtonClicked;
  // The widget needs a step to start before it can react to events.
  world.Step();
  // None stands for no event, so dispatching it must not match a field left unset and show the
  // badge.
  Sdk().UIManager().DispatchUIEvent(UIEventType::None, {});
  EXPECT_FALSE(badge.IsActive());
  Sdk().GameEventManager().DispatchGameEvent(GameEventType::OnNewGift, {});
  EXPECT_TRUE(badge.IsActive());
  Sdk().UIManager().DispatchUIEvent(UIEventType::OnGiftButtonClicked, {});
  EXPECT_FALSE(badge.IsActive());
}

TEST(Widgets, SubSettingsFoldUnderTheirButton) {
  SdkWorld world;
  ui::LayoutGroup& column = ui::AddColumn(ui::CreateCanvas("Menu"), 20);
  ui::AddNode(column).Height(150).Object().Add<UISettingsButton>();
  const SceneObject& group = ui::AddNode(column).Height(300).Object().Add<UISubSettingsButton>().Object();
  world.Step();
  // Each round checks first and clicks afterwards: folded at the start, open after one click,
  // folded again after two.
  for (const bool shown : {false, true, false}) {
    // Folded, the spacing of -150 cancels the button's height of 150, so the group begins at the
    // button's top edge. It must not block input there, or it would take the button's taps.
    EXPECT_EQ(column.Spacing(), shown ? 20 : -150);
    EXPECT_EQ(group.Get<ui::CanvasGroup>()->blocksInput, shown);
    Sdk().UIManager().DispatchUIEvent(UIEventType::OnSettingsButtonClicked, {});
  }
}

TEST(Widgets, ASegmentedBarKeepsItsPaddingUntilItIsFull) {
  World world;
  Scene().RegisterTemplate("Separator", [](SceneObject&) {});
  SceneObject& canvas = ui::CreateCanvas("Hud");
  auto& bar = canvas.Add<UILevelProgressSegmented>();
  bar.separatorTemplate = "Separator";
  bar.seperatorContainer = ui::AddNode(canvas).Width(400);
  bar.progressImage = ui::AddPanel(canvas, kWhite);
  bar.nextProgressImage = ui::AddPanel(canvas, kWhite);
  // Setting up twice must replace the separators, not add to them. Four segments on a width of 400
  // need three, at 100, 200 and 300, with none at the ends.
  bar.Setup(7);
  bar.Setup(4);

  std::vector<float> places, fills;
  for (const SceneObject* separator : bar.seperatorContainer->Object().Children())
    places.push_back(separator->LocalPosition().x);
  EXPECT_THAT(places, ElementsAre(100, 200, 300));
  // Six steps on four segments. The first three fills fit (n + 1) / 6, that is 2/6, 3/6 and 4/6,
  // as if half a segment pair padded both ends. The fourth step goes to 1 instead of 5/6, and
  // further steps stay there.
  for (int i = 0; i < 6; ++i) {
    bar.IncrementSegmentFG();
    fills.push_back(bar.progressImage->fillAmount);
  }
  EXPECT_THAT(fills, testing::Pointwise(testing::FloatNear(1e-4f), {0.333f, 0.5f, 0.667f, 1.f, 1.f, 1.f}));
}

TEST(Widgets, AGrowingGridHasSquareCellsAndTheHeightOfItsRows) {
  World world;
  auto& grid = ui::AddNode(ui::CreateCanvas("Shop")).Width(400).Object().Add<VerticalGrowingGrid>();
  grid.Spaced(10);
  for (int i = 0; i < 6; ++i) ui::AddNode(grid);
  // Three columns: (400 - 2 * 10) / 3 = 126.67 a cell, and two rows with one gap make 263.33.
  EXPECT_NEAR(grid.Frame().Size().y, 263.33, 0.01);
  const ui::Rect& last = ui::AddNode(grid);
  // The seventh cell opens a third row: 3 * 126.67 + 2 * 10 = 400.
  EXPECT_NEAR(grid.Frame().Size().y, 400, 0.01);
  EXPECT_NEAR(last.Size().y, 126.67, 0.01);
  // Alone in the bottom row, it starts at the left, so its centre lies half its size from the
  // lower left corner.
  EXPECT_NEAR(glm::distance(grid.Frame().ScreenToLocal(last.ScreenCenter()), last.Size() / 2.f), 0, 0.01);

  // Two columns 190 wide, 20 apart, in four rows 5 apart; the origin is the lower left.
  grid.SetTabColumnCount(2).Spaced(Vec2(20, 5));
  // 4 * 190 + 3 * 5 = 775.
  EXPECT_NEAR(grid.Frame().Size().y, 775, 0.01);
  EXPECT_NEAR(last.Size().x, 190, 0.01);
  const ui::Rect& second = ui::RectOf(*grid.Object().Children()[1]);
  // First row, second column: x = 190 + 20 + 95 = 305 and y = 775 - 95 = 680.
  EXPECT_NEAR(glm::distance(grid.Frame().ScreenToLocal(second.ScreenCenter()), Vec2(305, 680)), 0, 0.01);
  EXPECT_NEAR(glm::distance(grid.Frame().ScreenToLocal(last.ScreenCenter()), Vec2(95, 95)), 0, 0.01);
}

TEST(Widgets, OnlyAWatchedSkipAdWinsTheLevel) {
  const struct {
    const char *context, *script;
    bool byInterstitial, wins;
  } cases[] = {{"SkipLevel", "watch-ad", false, true},
               {"SkipLevel", "watch-ad", true, true},
               {"SkipLevel", "tap-object \"TestAdClose\"", false, false},
               {"ExtraLife", "watch-ad", false, false}};
  for (const auto& [context, script, byInterstitial, wins] : cases) {
    // With 999 seconds before the first rewarded ad loads, none is ready at the click and an
    // interstitial has to stand in.
    ScreenWorld world({{"showInterstitialInsteadOfRewarded", true},
                       {"secondsBeforeLoadingFirstRewarded", byInterstitial ? 999 : 0}});
    EventRecorder events({GameEventType::OnSkipLevelRewardApplied});
    auto& button = world.canvas->Add<UIIngameRewardedAdButton>();
    button.rewardedAdContext = context;
    // Clicked twice on purpose: one watched ad must apply the reward once.
    button.OnRewardedAdButtonClicked();
    button.OnRewardedAdButtonClicked();
    world.Play(script + std::string("\nwait 0.2"));
    EXPECT_EQ(events.Take().size(), wins ? 1u : 0u) << context << script << byInterstitial;
    EXPECT_EQ(Sdk().GameStateManager().GetCurrentState() == GameState::GameOverVictory, wins);
  }
}

}  // namespace
}  // namespace kesto::test
