/*
 * Builds the panels for the end of a level. The win panel shows the coins earned, a bar of
 * multiplier zones with a marker, an ad button that claims the multiplied amount, and a plain way
 * on. The behaviour for the multiplier sits on the dialog's own object, apart from WinPanel, and
 * holds the slider, the button and its text. The fail panel stays low on the screen and offers a
 * skip for an ad or a retry.
 */
#include <fmt/format.h>

#include "game/panels/look/panel_looks.h"
#include "game/panels/look/parts.h"
#include "game/panels/look/pictures.h"
#include "game/panels/simple_panels.h"
#include "game/panels/tap_hold.h"
#include "game/panels/win_panel.h"

namespace kesto::tow {
namespace {

using namespace ui;

// 5 and up is purple, 3 and 4 are blue, and the rest is green. The higher bound has to be tested
// first.
Color ColorOf(int multiplier) { return multiplier >= 5 ? kPurple : multiplier >= 3 ? kBlue : kGreen; }

// The zones side by side, and the marker that runs along under them.
Slider& AddMultiplierBar(Parent parent) {
  constexpr float kZoneHeight = 120, kZoneGap = 8;
  auto& slider = AddNode(parent, "Multiplier").Height(kZoneHeight + 62).FillWidth(20).Object().Add<Slider>();
  // The bar only displays a value: the player can't drag it, and it isn't to look disabled for
  // that.
  slider.interactable = slider.showsDisabled = false;
  Rect& track = AddNode(slider, "Track").DockTop(kZoneHeight);
  AddPanel(track, kInk, 42).Fill(-10);
  float start = 0;
  for (const auto [end, multiplier] : kMultiplierZones) {
    const Color color = ColorOf(multiplier);
    // std::exchange gives the old start and stores the new one, so each zone begins where the last
    // ended. Ends of 0.2 and 0.5 would give 0 to 0.2 and 0.2 to 0.5. The ends therefore have to
    // rise, and the last must be 1 to fill the track.
    Rect& zone = AddNode(track, "Zone").Anchored({std::exchange(start, end), 0}, {end, 1});
    // Half the gap on each side leaves the whole gap of 8 between two zones.
    Image& face = AddPanel(zone, color, 30).Shaded(color.Lighter(kGloss), color).Fill({kZoneGap / 2, 2});
    face.lip = 10;
    AddLabel(face, fmt::format("x{}", multiplier), kHudText.WithEdge(EdgeOf(color)).OneLine())
        .Fill({0, 0, 0, 14});
  }
  // The slider moves this node. It has no size, so it marks a single point, and the icon hangs 78
  // below it, 18 past the lower edge of the zones.
  Rect& marker = AddNode(track, "Marker").Sized(Vec2(0));
  AddIcon(marker, "navigation", 104, kYellow).Outlined(kInk, 7).At(kCenter, {0, -kZoneHeight / 2 - 18});
  slider.handle = marker;
  return slider;
}

void AddMultiplierOffer(LayoutGroup& dialog) {
  auto& offer = dialog.Object().Add<WinPanelRewarded>();
  offer._slider = AddMultiplierBar(dialog);

  // The amount keeps changing, so each part has a place of its own.
  Button& button = AddButton(dialog, "", kOrange).Sized(kWideButtonSize).Named("Claim");
  const TextStyle style = kTitleText.WithSize(74).WithEdge(EdgeOf(kOrange)).OneLine();
  // The parts and gaps take 94 + 220 + 88 + 150 + 3 * 14 = 594, which fits the button's width of
  // 720.
  LayoutGroup& row = AddRow(button, 14).Fill({0, 0, 0, 18});
  AddImage(row, "ad", Vec2(94));
  AddLabel(row, "Claim", style).Width(220);
  AddImage(row, "coin", Vec2(88));
  offer.rewardedButtonText = AddLabel(row, "", style).Width(150);
  offer.rewardedButton = button;
  button.Object().Add<RewardedAnimationController>();
  button.Object().Add<TapHoldEntrance>();
}

}  // namespace

WinPanel& AddWinPanel(SceneObject& canvas) {
  auto& panel = AddHiddenPanel<WinPanel>(canvas, "WinPanel");
  LayoutGroup& dialog = AddDialog(panel, "Well Done!", kGreen);
  Image& showcase = AddShowcase(dialog, kBlue, 580);
  // The stage leaves the lowest 130 to the coins, so the face is centred in the 450 above.
  AddEmoji(AddNode(showcase, "Stage").Fill({0, 0, 0, 130}), kHappyFaces, 360);
  LayoutGroup& earned = AddRow(showcase, 16).DockBottom(150, 16);
  AddImage(earned, "coin", Vec2(116));
  panel.coinText = AddLabel(earned, "", kHeroText.WithSize(108).OneLine()).FitWidth();
  // No level fills it yet.
  auto& progress = AddProgressBar(dialog).Named("Progress").Hidden();
  panel.fillImage = progress.part;
  panel.percentText = AddLabel(progress, "", kHudText.WithSize(44)).Fill();

  AddMultiplierOffer(dialog);
  panel.continueButton = AddButton(dialog, "Continue").Sized({560, 150});
  panel.continueButton->Object().Add<TapHoldEntrance>();
  return panel;
}

// Low down and hardly dimming, so that the player can compare the truck with the plan and see the mistake.
FailPanel& AddFailPanel(SceneObject& canvas) {
  constexpr Vec2 kButtonSize{450, 150};
  auto& panel = AddHiddenPanel<FailPanel>(canvas, "FailPanel");
  LayoutGroup& dialog = AddDialog(panel, "Wrong Load!", kRed);
  dialog.Spaced(kGap / 2).Width(kContentWidth + 40).At(kBottom, {0, kBannerHeight + kGap});
  // The backdrop is found by name and used at once, so this has to follow AddDialog, and the
  // child's name has to stay the same.
  panel.Object().FindChild("Backdrop")->Get<Image>()->color = kInk.WithAlpha(0.2f);

  LayoutGroup& reason = AddRow(dialog).Height(160);
  AddEmoji(AddNode(reason, "Stage").Sized(Vec2(160)), kSadFaces, 160);
  AddLabel(reason, "Every car has to stand\nwhere the plan shows it.", kBodyText.WithSize(54)).Width(640);

  LayoutGroup& choices = AddRow(dialog, 28).Height(kButtonSize.y);
  // `retryButton` holds the button that reads "Skip Level", and `button` the one that reads
  // "Retry". Code that uses these fields has to go by that.
  panel.retryButton = AddAdButton(choices, "Skip Level").Sized(kButtonSize);
  panel.button = AddButton(choices, "Retry", kGreen, "replay").Sized(kButtonSize);
  return panel;
}

}  // namespace kesto::tow
