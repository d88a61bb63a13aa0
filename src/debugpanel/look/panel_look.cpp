#include "debugpanel/debug_panel.h"
#include "debugpanel/frame/admin_panel_controller.h"
#include "debugpanel/frame/fps_counter.h"
#include "debugpanel/frame/tabs_controller.h"
#include "debugpanel/look/page_looks.h"
#include "debugpanel/look/style.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/assets.h"

namespace kesto::debugpanel {
namespace {

using namespace ui;

// Over the game and the banner; under the consent popups and full-screen ads.
constexpr int kSortingOrder = 25000;
// The toggle and the counter start in the middle of the top edge, where no screen has a button and the open
// panel has no content.
constexpr float kFloatHeight = 64, kFloatInset = 4, kToggleWidth = 124, kFloatSeam = -110;
constexpr float kHeaderHeight = 80, kTabBarHeight = 156;
constexpr Color kBar = Color::Hex(0x161618);

struct PanelSettings {
  std::vector<TabPageConfiguration> tabs;

  void Describe(Fields& fields) { fields("tabs", tabs); }
};

TabButtonElement& AddTabButton(SceneObject& bar) {
  auto& toggle = AddNode(bar).Object().Add<Toggle>();
  Rect& selected = AddNode(toggle, "Selected");
  AddPanel(selected, kAccent.WithAlpha(0.2f), kRound).At(kTop, {0, -10}).Sized({148, 80});
  AddPanel(selected, kAccent, kRound).DockBottom(6, 0, kInset);
  toggle.SetLooks(&selected.Object(), nullptr);

  auto& button = toggle.Object().Add<TabButtonElement>();
  button.toggle = toggle;
  button.icon = AddIcon(toggle, "tab", 60, kMuted).At(kTop, {0, -20});
  button.caption = toggle.label = AddLabel(toggle, "", kControlText.WithSize(36)).DockBottom(52, 12, 6);
  toggle.labelColors = {kBright, kMuted};
  toggle.ValueChanged.Add(&button, &TabButtonElement::OnValueChanged);
  toggle.ValueChanged.Add(&button, [&button](bool on) { button.icon->color = on ? kAccent : kMuted; });
  return button;
}

// The controller sits above the part that is hidden, so that the pages listen while the panel is closed.
SceneObject& AddTabs(SceneObject& canvas) {
  auto& tabs = AddNode(canvas, "Tabs").Object().Add<TabsController>();
  tabs.configurations = LoadAsset<PanelSettings>("settings/debug_panel").tabs;
  tabs.tabButtonTemplate = AddTabButton;

  Image& panel = AddPanel(tabs, kGround).Named("AdminPanelParent").Hidden();
  Image& bar = AddPanel(panel, kBar).DockTop(kHeaderHeight + kTabBarHeight);
  AddLabel(bar, "Kesto Debug", kStrongText.WithSize(38).WithColor(kMuted)).At(kTopLeft, {kInset, -12});
  tabs.tabContainer = AddRow(bar, 0).DockBottom(kTabBarHeight).Named("Tab Bar").Object();
  tabs.tabContainer->Add<ToggleGroup>();
  tabs.pageContainer = AddNode(panel, "Pages").Fill({0, 0, kHeaderHeight + kTabBarHeight, 0}).Object();
  return panel.Object();
}

// A pill on one side of the seam: `side` is its pivot along x.
Button& AddFloat(SceneObject& canvas, std::string name, Color color, float side) {
  Image& pill = AddPanel(canvas, color, kRound).Named(std::move(name));
  pill.At(kTop, {kFloatSeam + (side == 0 ? 6 : -6), -kFloatInset})
      .Height(kFloatHeight)
      .Frame()
      .SetPivot({side, 1});
  return pill.Object().Add<Button>();
}

void AddToggle(SceneObject& canvas) {
  Button& button = AddFloat(canvas, "DebugPanelToggle", kPurple, 1).Width(kToggleWidth);
  button.Object().Get<Image>()->Outlined(kWhite, 4);
  AddIcon(button, "bug", 52, kWhite).At(kCenter);
  auto& toggle = button.Object().Add<AdminPanelToggleBehaviour>();
  toggle.toggleButton = button.Frame();
  button.Clicked.Add(&toggle, &AdminPanelToggleBehaviour::ToggleButton);
}

// The icon stays while the text is switched off, as something to click.
void AddFpsCounter(SceneObject& canvas) {
  Button& button = AddFloat(canvas, "FPSCounter", kGround.WithAlpha(0.7f), 0);
  button.Object().Add<HorizontalLayout>().Spaced(8).Padded({kSpacing, 0});
  AddIcon(button, "speedometer", 40, kMuted);
  auto& counter = button.Object().Add<FPSCounter>();
  counter.parentRect = button.Frame();
  counter.counterText = AddLabel(button, "", kControlText.WithSize(32)).Width(256);
  button.Clicked.Add(&counter, &FPSCounter::OnFpsCounterClicked);
}

void BuildPanel(SceneObject& root) {
  auto& controller = root.Add<AdminPanelController>();
  controller.AdminPanelCanvas = root.Add<Canvas>(kSortingOrder);
  controller.AdminPanelParent = AddTabs(root);
  AddFpsCounter(root);
  AddToggle(root);
}

}  // namespace

void RegisterTemplates() {
  Scene().RegisterTemplate(kPanelTemplate, BuildPanel);
  Scene().RegisterTemplate("AdminPanel/ProfilePage", BuildProfilePage);
  Scene().RegisterTemplate("AdminPanel/AdNetworksPage", BuildAdNetworksPage);
  Scene().RegisterTemplate("AdminPanel/EventPage", BuildEventPage);
  Scene().RegisterTemplate("AdminPanel/LogPage", BuildLogPage);
  Scene().RegisterTemplate("AdminPanel/RemotePage", BuildRemotePage);
  Scene().RegisterTemplate("AdminPanel/MLPage", BuildMLPage);
}

}  // namespace kesto::debugpanel
