/*
 * Builds the two offers that cost an ad: a bonus level and a new car. Both show a pulsing picture
 * in a lit window, with an ad button and a quieter refusal below. The special offer keeps its two
 * pictures in the panel itself, while the skin offer keeps one for each skin in a controller that
 * stands above its panel. In both, the image shown starts out empty.
 */
#include "engine/render/still_picture.h"
#include "game/cars/car_catalogue.h"
#include "game/panels/look/panel_looks.h"
#include "game/panels/look/parts.h"
#include "game/panels/look/showroom.h"
#include "game/panels/offers.h"
#include "game/panels/tap_hold.h"

namespace kesto::tow {
namespace {

using namespace ui;

// In pixels.
constexpr int kPictureWidth = 760, kPictureHeight = 520;

// Starts without a sprite, so the holder of the returned image has to set one. The window is 620
// high, which leaves 50 above and below the picture.
Image& AddOfferPicture(Parent parent, Color color) {
  Image& picture = AddImage(AddShowcase(parent, color, 620), {}, {kPictureWidth, kPictureHeight}).At(kCenter);
  picture.Object().Add<Pulse>(0.03f);
  return picture;
}

std::array<Sprite, 2> SpecialLevelPictures() {
  // There must be at least two special cars, since at() throws on a shorter list. The first is the
  // prize and the second the escort.
  const auto& vehicles = DataAssets::CarObject::Get().specialCars;
  const ShowCar prize{vehicles.at(0)}, escort{vehicles.at(1)};
  // This lambda and the next capture local variables by reference, so they can be called only
  // until the function returns.
  const auto convoy = [&](SceneObject& model) {
    AddShowCar(model, prize, {2.6f, 0, 0.8f});
    AddShowCar(model, escort, {-2.8f, 0, -0.8f});
  };
  const auto transport = [&](SceneObject& model) { AddLoadedTruck(model, {escort}, {prize}); };
  return {StillPicture("special convoy", convoy, {kPictureWidth, kPictureHeight}),
          StillPicture("special transport", transport, {kPictureWidth, kPictureHeight, {18, 252, 0}})};
}

}  // namespace

SpecialOfferPanel& AddSpecialOfferPanel(SceneObject& canvas) {
  auto& panel = AddHiddenPanel<SpecialOfferPanel>(canvas, "SpecialOfferPanel");
  LayoutGroup& dialog = AddDialog(panel, "VIP Delivery!", kPurple);
  panel.sprite = SpecialLevelPictures();
  panel._specialLevelImage = AddOfferPicture(dialog, kPurple);
  AddLabel(dialog, "A golden car needs a ride.\nPlay a bonus level!", kBodyText.WithSize(56));
  panel.playButton = AddAdButton(dialog, "Play");
  panel.playButton->Object().Add<Pulse>();
  panel.playButton->Object().Add<TapHoldEntrance>();
  // Its place is kept, so that nothing jumps when it appears.
  panel.noButton = AddRefusal(AddNode(dialog).Height(84), "No Thanks").At(kCenter);
  panel.noButton->Object().Add<Entrance>(Entrance::Kind::Fade);
  panel.noButton->Object().Add<TapHoldEntrance>();
  return panel;
}

void AddSkinOffer(SceneObject& canvas) {
  auto& controller = AddNode(canvas, "Skin Offer").Object().Add<SkinRewardedController>();
  // Pictures are added in the order of the ids, so that _sprites[id] shows allSkins[id].
  // std::ssize is signed, like the id it is compared with.
  for (int id = 0; id < std::ssize(DataAssets::CarObject::Get().allSkins); ++id) {
    controller._sprites.emplace_back(CarPicture(id, kPictureWidth, kPictureHeight));
  }

  // Only the view is hidden. The controller sits on the parent object, which stays active.
  auto& view = AddHiddenPanel<SkinRewardedUI>(controller, "SkinOfferPanel");
  controller._skinRewardedUI = view;
  LayoutGroup& dialog = AddDialog(view, "New Car!");
  view.skinSprite = AddOfferPicture(dialog, kBlue);
  view.skinName = AddLabel(dialog, "", kHeadingText.WithSize(80));
  view.rewardedButton = AddAdButton(dialog, "Get It");
  view.rewardedButton->Object().Add<Pulse>();
  view.rewardedButton->Object().Add<TapHoldEntrance>();
  view.noThanksButton = AddRefusal(AddNode(dialog).Height(84), "No Thanks").At(kCenter);
  view.noThanksButton->Object().Add<TapHoldEntrance>();
}

}  // namespace kesto::tow
