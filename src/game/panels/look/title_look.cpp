/*
 * Puts the title screen together in code on one canvas. The truck is a 3D model of island, carrier
 * and show cars that StillPicture turns into a texture, so the canvas holds only an image of it,
 * with the lettering and the loading bar added after it.
 */
#include "game/panels/look/title_look.h"

#include "engine/animation/tween.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/still_picture.h"
#include "game/cars/car_catalogue.h"
#include "game/panels/look/parts.h"
#include "game/panels/look/showroom.h"

namespace kesto::tow {
namespace {

using namespace ui;

// A piece of meadow and road, cut out for the truck to stand on.
void AddIsland(SceneObject& parent) {
  constexpr float kMiddle = 13, kLength = 33;
  const auto build = [](MeshBuilder& mesh) {
    const auto slab = [&](Color color, Vec2 size, float bottom, float top) {
      mesh.Colored(color).Prism(Rounded(RectangleOutline({0, kMiddle}, size), size.x / 3, 5), bottom, top,
                                0.25f);
    };
    slab(Color::Hex(0xC98D5A), {14.4f, kLength + 2.4f}, -2.6f, -0.8f);
    // From this slab on, each one is smaller than the one before and its top is higher, so the
    // lower one shows as a rim: the road, 9.6 wide on a slab of 10.6, leaves 0.5 on either side.
    // Each bottom lies below the top of the slab before, which leaves no gap between them.
    slab(Color::Hex(0x9FDB6B), {15, kLength + 3}, -1, -0.2f);
    slab(Color::Hex(0xF7F5EE), {10.6f, kLength}, -0.6f, -0.05f);
    // The road's top is at 0 because AddLoadedTruck gives the truck no height of its own.
    slab(Color::Hex(0x76809B), {9.6f, kLength - 1}, -0.6f, 0);
  };
  AddMesh(parent, "Island", SharedMesh("title island", build));
}

TexturePtr TruckPicture(int width, int height) {
  const auto& skins = DataAssets::CarObject::Get().allSkins;
  // The id wraps, so a short catalogue still fills the truck: with 3 skins, id 4 takes skin 1. The
  // catalogue must not be empty.
  const auto car = [&](size_t id, int paint) { return ShowCar{skins[id % skins.size()], paint}; };
  const auto build = [&](SceneObject& model) {
    AddIsland(model);
    AddLoadedTruck(model, {car(2, 1), car(0, 0)}, {car(0, 3), car(4, 2)});
  };
  return StillPicture("title truck", build, {width, height, {22, 226, 0}});
}

void AddLogo(Parent parent) {
  const auto lettering = [](float size, Color color) {
    TextStyle style = kHeroText.WithSize(size).WithColor(color).OneLine();
    style.outline = style.shadow = 0.06f;
    return style;
  };
  Rect& logo = AddNode(parent, "Logo").At(kCenter, {0, 600}).Sized({kContentWidth, 620});
  // Tilt and entrance sit on the parent node, so both words lean and arrive as one.
  logo.Object().SetLocalEuler({0, 0, 4}).Add<Entrance>();
  AddLabel(logo, "TOW", lettering(370, kYellow)).At(kCenter, {0, 130});
  AddLabel(logo, "PUZZLE", lettering(236, kWhite)).At(kCenter, {0, -150});
}

// Nothing tells how long the wait will be, so the bar stops short of its end.
void AddLoadingBar(Parent parent) {
  auto& bar = AddProgressBar(parent, kYellow).At(kBottom, {0, 300}).Width(700);
  bar.Object().Get<Image>()->Tinted(kInk.WithAlpha(0.6f));
  Image& fill = *bar.part;
  // At half progress the bar is filled to 0.46, and at the end to 0.92. The capture refers to the
  // image itself and not to a local, so it still holds after this function has returned.
  TweenValue(fill, 1.2f, [&fill](float progress) { fill.fillAmount = 0.92f * progress; });
  AddLabel(parent, "Loading...", kHudText.WithSize(56)).At(kBottom, {0, 200});
}

}  // namespace

void BuildTitle() {
  constexpr Vec2 kTruckSize(1120, 900);
  SceneObject& canvas = CreateCanvas("Title");
  AddBackground(canvas, kSky, kBlue.Darker(0.08f));
  Rect& stage = AddNode(canvas, "Stage").At(kCenter, {0, -180}).Sized(kTruckSize);
  AddRays(stage, 2700, kWhite.WithAlpha(0.3f));
  // One size serves the picture in pixels and the image on the canvas, so a pixel of the picture
  // covers one canvas unit.
  AddImage(stage, TruckPicture(kTruckSize.x, kTruckSize.y), kTruckSize).At(kCenter);
  AddLogo(canvas);
  AddLoadingBar(canvas);
}

}  // namespace kesto::tow
