/*
 * Builds the pause, rate-us and no-ads dialogs from shared parts and stores their buttons in the
 * fields of the panel or controller concerned. The pause and no-ads panels are hidden nodes on the
 * canvas and are returned to the caller. The rate-us panel hangs hidden under a node of its own,
 * which carries the controller and stays active, and nothing is returned for it.
 */
#include "engine/scene/scene_graph.h"
#include "engine/storage/assets.h"
#include "game/cars/car_catalogue.h"
#include "game/framework/stored_index.h"
#include "game/panels/look/panel_looks.h"
#include "game/panels/look/parts.h"
#include "game/panels/look/showroom.h"
#include "game/panels/no_ads_panel.h"
#include "game/panels/rate_us_controller.h"
#include "game/panels/simple_panels.h"
#include "game/panels/tap_hold.h"
#include "game/scenery/dev_mod_controller.h"

namespace kesto::tow {
namespace {

using namespace ui;

struct RateUsSettings {
  std::string googlePlayURL;

  // The string is the key of the value in settings/rate_us, so the two have to match.
  void Describe(Fields& fields) { fields("googlePlayURL", googlePlayURL); }
};

// They pop in one after the other, along an arch.
void AddFiveStars(Parent parent) {
  Rect& arch = AddNode(parent, "Stars").Height(230);
  for (int i = -2; i <= 2; ++i) {
    // Sizes fall from 190 in the middle to 146 at the ends. For i = 2 the star sits at x = 2 *
    // (184 - 14) = 340 and y = 16 - 52 = -36, turned by -18 degrees, and i = -2 mirrors it.
    Image& star = AddImage(arch, "gold star", Vec2(190 - 22 * std::abs(i)));
    star.At(kCenter, {i * (184 - 7 * std::abs(i)), 16 - 13 * i * i}).Object().SetLocalEuler({0, 0, -9 * i});
    // Gives 0.2 for the leftmost star and 0.6 for the rightmost, so they appear from left to
    // right.
    star.Object().Add<Entrance>(Entrance::Kind::Pop, 0.4f + 0.1f * i);
  }
}

}  // namespace

PausePanel& AddPausePanel(SceneObject& canvas) {
  auto& panel = AddHiddenPanel<PausePanel>(canvas, "PausePanel");
  panel.devMod = Scene().Find<DevModController>();
  LayoutGroup& dialog = AddDialog(panel, "Paused");
  const int carId = StoredIndex("CarID", DataAssets::CarObject::Get().allSkins.size());
  Rect& stage = AddNode(dialog, "Stage").Height(380);
  // The plate is 380 wide and the picture 480, so the car sticks out by 50 on either side.
  AddPanel(stage, kMist, kRound).Sized(Vec2(380)).At(kCenter);
  AddImage(stage, CarPicture(carId, 480, 330), {480, 330}).At(kCenter);
  panel.continueButton = AddButton(dialog, "Continue", kGreen, "play").Sized(kWideButtonSize);
  panel.privacyButton = AddButton(dialog, "Privacy", kSlate, "shield").Sized({560, 150});
  return panel;
}

void AddRateUsPanel(SceneObject& canvas) {
  auto& controller = AddNode(canvas, "Rate Us").Object().Add<RateUsController>();
  controller.googlePlayURL = LoadAsset<RateUsSettings>("settings/rate_us").googlePlayURL;
  controller.rateUsPanel = AddNode(controller, "RateUsPanel").Hidden().Object();
  LayoutGroup& dialog = AddDialog(*controller.rateUsPanel, "Having Fun?");
  AddFiveStars(dialog);
  AddLabel(dialog, "If you like Tow Puzzle, please\ngive it a few stars in the store.",
           kBodyText.WithSize(54));
  controller.yesButton = AddButton(dialog, "Rate Us", kGreen, "heart").Sized(kWideButtonSize);
  controller.noButton = AddRefusal(AddNode(dialog).Height(84), "Not Now").At(kCenter);
  for (const auto& button : {controller.yesButton, controller.noButton})
    button->Object().Add<TapHoldEntrance>();
}

NoAdsPanel& AddNoAdsPanel(SceneObject& canvas) {
  auto& panel = AddHiddenPanel<NoAdsPanel>(canvas, "NoAdsPanel");
  LayoutGroup& dialog = AddDialog(panel, "No Ad Ready", kOrange);
  AddIcon(AddPanel(dialog, kMist, kRound).Sized(Vec2(260)), "video-off", 170, kSlate).At(kCenter);
  AddLabel(dialog, "There is no video right now.\nPlease try again in a moment.", kBodyText.WithSize(54));
  panel.button = AddButton(dialog, "OK", kBlue).Sized({560, 150});
  return panel;
}

}  // namespace kesto::tow
