/*
 * Registers a template for the controller and one for each of the three screens in each of two
 * styles, and builds two widgets for a game's own canvas. A screen's template pairs a style's name
 * and skin with a build function that fills in the object it is given. The shop button's badge is
 * driven by an animator, which the KestoShopButton gets along with the button.
 */
#include "example/economy/looks/templates.h"

#include "engine/scene/scene_graph.h"
#include "example/economy/game_economics_controller.h"
#include "example/economy/looks/pictures.h"
#include "example/economy/widgets/kesto_currency_ui.h"
#include "example/economy/widgets/kesto_shop_button.h"

namespace kesto::example {
namespace {

void RegisterScreen(const char* name, void (*build)(SceneObject&, const Skin&), const Skin& skin) {
  // The lambda holds the skin by reference, so the skin has to live as long as the template can be
  // used; the build function is a copied pointer.
  Scene().RegisterTemplate(name, [build, &skin](SceneObject& object) {
    ui::RectOf(object).Hidden();
    build(object, skin);
  });
}

}  // namespace

void RegisterEconomicsTemplates() {
  RegisterEconomicsPictures();
  Scene().RegisterTemplate(GameEconomicsController::kTemplate,
                           [](SceneObject& object) { object.Add<GameEconomicsController>(); });
  for (const auto style : {GameEconomicsData::Style::HyperCasual, GameEconomicsData::Style::Realistic}) {
    const ScreenTemplates& names = ScreenTemplates::Of(style);
    RegisterScreen(names.result, BuildResultScreen, Skin::Of(style));
    RegisterScreen(names.retry, BuildRetryScreen, Skin::Of(style));
    RegisterScreen(names.shop, BuildShopScreen, Skin::Of(style));
  }
}

ui::Rect& AddCoinCounter(ui::Parent parent) {
  auto& counter = ui::AddCounter(parent, "coin", "");
  counter.Object().Add<KestoCurrencyUI>().CoinAmountText = counter.part;
  return counter.Frame();
}

ui::Button& AddShopButton(ui::Parent parent) {
  ui::Button& button =
      ui::AddButton(parent, "Shop", ui::kPurple, "sword").Sized({420, 160}).Named("ShopButton");
  ui::Image& dot = ui::AddPanel(button, ui::kRed, ui::kRound).Outlined(kWhite, 7).Sized(Vec2(84));
  SceneObject& badge = dot.At(ui::kTopRight, {20, 26}).Named("Badge").Hidden().Object();
  ui::AddLabel(badge, "!", ui::kHeadingText.WithSize(58).WithColor(kWhite)).Fill();

  auto& animator = button.Object().Add<Animator>();
  animator.AddParameter(KestoShopButton::kBadgeParameter, Animator::ParameterKind::Bool);
  animator.AddState({.name = "Off", .onEnter = [&badge] { badge.SetActive(false); }});
  // The scale is 1 at t = 0, 1.25 at t = 0.5 and 1 again at t = 1, so over that range the loop
  // closes without a jump.
  animator.AddState(
      {.name = "Beat",
       .seconds = 0.8f,
       .loops = true,
       .pose = [&badge](float t) { badge.SetLocalScale(Vec3(1 + 0.25f * std::sin(glm::pi<float>() * t))); },
       .onEnter = [&badge] { badge.SetActive(true); }});
  // The one Bool drives both ways: true starts the beat and shows the badge, false goes back to
  // Off, which hides it.
  animator.AddTransition({"Off", "Beat", KestoShopButton::kBadgeParameter, true});
  animator.AddTransition({"Beat", "Off", KestoShopButton::kBadgeParameter, false});

  auto& widget = button.Object().Add<KestoShopButton>();
  widget.badgeAnimator = animator;
  widget.shopButton = button;
  return button;
}

}  // namespace kesto::example
