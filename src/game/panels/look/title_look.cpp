#include "game/panels/look/title_look.h"

#include "engine/animation/tween.h"
#include "engine/render/still_picture.h"
#include "game/cars/car_catalogue.h"
#include "game/flow/start_scene_controller.h"
#include "game/panels/look/parts.h"
#include "game/panels/look/showroom.h"

namespace kesto::tow {
namespace {

using namespace ui;

TexturePtr TruckPicture(int width, int height) {
  const auto& skins = DataAssets::CarObject::Get().allSkins;
  const auto car = [&](size_t id, int paint) { return ShowCar{skins[id % skins.size()], paint}; };
  const auto build = [&](SceneObject& model) { AddLoadedTruck(model, {car(2, 1), car(0, 0)}, {car(0, 3), car(4, 2)}); };
  return StillPicture("title truck", build, {width, height, {20, 232, 0}});
}

void AddLogo(Parent parent) {
  const auto lettering = [](float size, Color color) {
    TextStyle style = kHeroText.WithSize(size).WithColor(color).OneLine();
    style.outline = style.shadow = 0.06f;
    return style;
  };
  Rect& logo = AddNode(parent, "Logo").At(kCenter, {0, 600}).Sized({kContentWidth, 620});
  logo.Object().SetLocalEuler({0, 0, 4}).Add<Entrance>();
  AddLabel(logo, "TOW", lettering(370, kYellow)).At(kCenter, {0, 130});
  AddLabel(logo, "PUZZLE", lettering(236, kWhite)).At(kCenter, {0, -150});
}

// Nothing tells how long the wait will be, so the bar stops short of its end.
void AddLoadingBar(Parent parent) {
  auto& bar = AddProgressBar(parent, kYellow).At(kBottom, {0, 300}).Width(700);
  bar.Object().Get<Image>()->Tinted(kInk.WithAlpha(0.6f));
  Image& fill = *bar.part;
  TweenValue(fill, StartSceneController::kTitleSeconds, [&fill](float progress) { fill.fillAmount = 0.92f * progress; });
  AddLabel(parent, "Loading...", kHudText.WithSize(56)).At(kBottom, {0, 200});
}

}  // namespace

void BuildTitle() {
  constexpr Vec2 kTruckSize(1060, 860);
  SceneObject& canvas = CreateCanvas("Title");
  AddBackground(canvas, kSky, kBlue.Darker(0.08f));
  Rect& stage = AddNode(canvas, "Stage").At(kCenter, {0, -180}).Sized(kTruckSize);
  AddRays(stage, 2700, kWhite.WithAlpha(0.3f));
  AddImage(stage, TruckPicture(kTruckSize.x, kTruckSize.y), kTruckSize).At(kCenter);
  AddLogo(canvas);
  AddLoadingBar(canvas);
}

}  // namespace kesto::tow
