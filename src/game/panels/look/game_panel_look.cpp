/*
 * Lays out the screen for play: a bar of tools along the top, the large rotate button and a row of
 * tools for the creative build. GamePanel gets some controls through its fields, but finds the
 * rotate button by its tag. GamePanel::OnWake uses that button at once, so the panel may wake only
 * after AddGamePanel has added it.
 */
#include "engine/scene/scene_graph.h"
#include "game/panels/game_panel.h"
#include "game/panels/look/panel_looks.h"
#include "game/panels/look/parts.h"
#include "game/puzzle/click_manager.h"
#include "game/shop/shop_button.h"

namespace kesto::tow {
namespace {

using namespace ui;

constexpr float kToolSize = 136, kToolGap = 20, kInset = 40;

Button& AddTool(Parent parent, std::string name, Sprite icon, Color color) {
  return AddIconButton(parent, std::move(icon), color).Sized(Vec2(kToolSize)).Named(std::move(name));
}

void AddTopBar(GamePanel& panel) {
  LayoutGroup& bar = AddRow(panel, kToolGap).DockTop(kToolSize, kInset + 20, kInset);
  panel.pauseButton = AddTool(bar, "Pause", "pause", kBlue);
  AddTool(bar, "Shop", "cart", kPurple).Object().Add<ShopButton>();
  // Four tools and four gaps take 4 * 136 + 4 * 20 = 624 of the bar, and the plate stretches over
  // the rest.
  Image& plate = AddPanel(bar, kInk.WithAlpha(0.75f), kRound).Decorative().Height(116).Flex();
  panel.levelText = AddLabel(plate, "", kHudText.WithSize(72).OneLine()).Fill({30, 30, 0, 6});
  panel.replyButton = AddTool(bar, "Replay", "replay", kBlue);
  panel.skipButton = AddTool(bar, "Skip", "skip-next", kOrange);
  AddImage(*panel.skipButton, "ad", Vec2(66)).At(kBottomRight, {14, -18});
}

void AddRotateButton(Parent parent) {
  Button& button = AddIconButton(parent, "sync", kGreen).Sized(Vec2(250)).Named("RotateButton");
  button.At(kBottomRight, {-kMargin - 30, kBannerHeight + kGap}).Object().SetTag("RotateButton");
  button.OnClicked({Scene().Find<ClickManager>(), &ClickManager::RotateContainer});
}

// The row starts hidden, and GamePanel::OnStart shows it for a creative build only.
void AddDevModCanvas(GamePanel& panel) {
  LayoutGroup& tools =
      AddRow(panel, kToolGap).At(kBottomLeft, {kInset, kInset}).Named("DevModCanvas").Hidden();
  panel.devModCanvas = tools.Object();
  AddTool(tools, "Camera", "camera", kSlate).Object().SetTag("CamButton");
  panel.previewButton = AddTool(tools, "Preview", "eye", kSlate);
  AddTool(tools, "Customize", "palette", kSlate);
}

}  // namespace

GamePanel& AddGamePanel(SceneObject& canvas) {
  auto& panel = AddNode(canvas, "GamePanel").Object().Add<GamePanel>();
  // GamePanel::OnUpdate fetches this group from the panel's own object, so the two have to stay on
  // the same one.
  panel.Object().Add<CanvasGroup>();
  AddTopBar(panel);
  AddRotateButton(panel);
  AddDevModCanvas(panel);
  return panel;
}

}  // namespace kesto::tow
