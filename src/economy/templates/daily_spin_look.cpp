/*
 * Paints the rim and the pointer of the prize wheel and builds the daily spin screen around them.
 * The builders create the scene objects and store references to them in the screen's component,
 * which works with those parts later. The slices are not made here: the screen gets the name of
 * their template, so that name and the one registered at the end must be the same.
 */
#include "economy/screens/spin/ui_daily_spin_screen.h"
#include "economy/templates/looks.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/painter.h"

namespace kesto::UITemplates {
namespace {

using namespace ui;

constexpr char kSlice[] = "ui/WheelSlice", kRimPicture[] = "ui/wheel-rim",
               kPointerPicture[] = "ui/wheel-pointer";
constexpr float kWheelSize = 1060, kRimWidth = 62;

// A golden ring with bulbs.
Bitmap PaintRim() {
  constexpr int kBulbs = 24;
  const Vec2 center(kWheelSize / 2);
  // The radius of the middle of the band: (1060 - 62) / 2 = 499. The orange stroke of 60 covers
  // 469 to 529, just inside the picture's edge at 530, and the yellow one of 44 leaves 8 of orange
  // visible on either side.
  const float radius = (kWheelSize - kRimWidth) / 2;
  Painter painter(Vec2(kWheelSize), 0.75f);
  painter.Glow(Circle(center, radius - kRimWidth / 2).Stroked(24), kInk.WithAlpha(0.3f), 14)
      .Fill(Circle(center, radius).Stroked(kRimWidth - 2), kOrange.Darker(0.2f))
      .Fill(Circle(center, radius).Stroked(kRimWidth - 18), kYellow);
  for (int i = 0; i < kBulbs; ++i) {
    // The bulbs are 15 degrees apart, and the half step starts them at 7.5, so two of them flank
    // the top and none sits exactly there.
    const float angle = glm::two_pi<float>() * (i + 0.5f) / kBulbs;
    const Shape bulb = Circle(center + radius * Vec2(std::sin(angle), std::cos(angle)), 12);
    painter.Fill(bulb.Grown(4), kOrange).Fill(bulb, kWhite);
  }
  return painter.Picture();
}

Bitmap PaintPointer() {
  // Grown applies to the triangle alone; the circle keeps its radius of 50. The tip comes to 160 +
  // 6 = 166, and the white edge of 9 takes it to 175, within the picture's height of 190.
  const Shape pin = Circle({70, 66}, 50) | Polygon({{34, 90}, {106, 90}, {70, 160}}).Grown(6);
  return Painter({140, 190}, 1.5f)
      .Glow(pin.Grown(6).Moved({0, 8}), kInk.WithAlpha(0.4f), 10)
      .Fill(pin.Grown(9), kWhite)
      .Fill(pin, kRed.Lighter(kGloss), kRed.Darker(0.1f))
      .Fill(Circle({70, 64}, 18), kWhite)
      .Picture();
}

UIDailySpinPrizeEntry& AddPrizeEntry(Parent holder, float iconSize, Color markColor) {
  // Shared by the slices and the hub. The icon's size is also the text size of the question mark,
  // so the two scale together.
  auto& entry = holder.object.Add<UIDailySpinPrizeEntry>();
  entry.prizeIcon = AddImage(holder, {}, Vec2(iconSize)).At(kTop);
  entry.prizeAmount = AddLabel(holder, "", kHudText.OneLine()).At(kBottom);
  entry.hiddenIcon =
      AddLabel(holder, "?", kHeroText.WithSize(iconSize).WithEdge(markColor)).Fill({0, 0, 0, 8}).Object();
  return entry;
}

void BuildSlice(SceneObject& object) {
  RectOf(object);
  auto& slice = object.Add<UIDailySpinPiePart>();
  slice.pieBackground = AddPanel(object, kWhite, kRound).Filled(FillMethod::Radial, 1).Decorative();
  slice.drawResultPrizeEntry =
      AddPrizeEntry(AddNode(object, "Prize").Sized({180, 240}).At(kTop, {0, -40}), 160, kInk);
}

void AddWheel(UIDailySpinScreen& screen) {
  Rect& stand = AddNode(screen, "Wheel").Sized(Vec2(kWheelSize)).At(kCenter, {0, 110});
  AddBurst(stand, 1900, kWhite.WithAlpha(0.22f));
  AddPanel(stand, kPaper, kRound).Shadowed(kCardShadow).Fill(4);
  // Slices and rim hang on the anchor and turn with it, while the hub and the pointer are children
  // of the stand and keep still.
  screen.spinWheelAnchor = AddNode(stand, "Anchor").Object();
  // The inset of 56 gives the slices a radius of 474, while the rim starts at 469. The rim is
  // added later and so hides their outer edge.
  screen.spinWheelContainer = AddNode(*screen.spinWheelAnchor, "Slices").Fill(kRimWidth - 6).Object();
  AddImage(*screen.spinWheelAnchor, kRimPicture, Vec2(kWheelSize));

  Image& hub = AddPanel(stand, kYellow, kRound).Shaded(kYellow, kOrange).Outlined(kWhite, 14);
  hub.Shadowed(kSoftShadow).Sized(Vec2(220)).Named("Hub");
  screen.drawResultPrizeEntry = AddPrizeEntry(AddNode(hub, "Prize").Fill(20), 120, EdgeOf(kOrange));
  AddImage(stand, kPointerPicture, {140, 190}).At(kTop, {0, 76}).Named("Pointer");
}

void BuildDailySpin(SceneObject& object) {
  RectOf(object).Hidden();
  auto& screen = object.Add<UIDailySpinScreen>();
  screen.spinWheelPrizeEntryTemplate = kSlice;
  screen.pieColors = {kRed, kSky, kGreen, kPurple.Lighter(0.25f)};

  AddBackground(object, kPurple.Darker(0.3f), kPurple);
  AddWheel(screen);
  AddLabel(object, "Daily Spin", kHeroText).At(kCenter, {0, 850});
  // Both buttons have the same place and the same handler. The screen holds them separately, so
  // that it can show the one that fits.
  const auto addSpinButton = [&](Color color, Sprite icon) -> SceneObject& {
    return AddButton(object, "Spin", color, std::move(icon))
        .At(kCenter, {0, -660})
        .OnClicked({&screen, &UIDailySpinScreen::StartSpin})
        .Object();
  };
  screen.freeSpinButton = addSpinButton(kGreen, "reload");
  screen.adSpinButton = addSpinButton(kOrange, "movie");
  AddBackButton(object);
}

}  // namespace

void RegisterDailySpin() {
  RegisterPicture(kRimPicture, PaintRim);
  RegisterPicture(kPointerPicture, PaintPointer);
  Scene().RegisterTemplate(kSlice, BuildSlice);
  Scene().RegisterTemplate(kDailySpinScreen, BuildDailySpin);
}

}  // namespace kesto::UITemplates
