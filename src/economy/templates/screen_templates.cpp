/*
 * Registers the default looks: first the pictures and the simple panels made here, then, through
 * one function for each group, the screens. It also supplies small parts that those screens share,
 * such as the burst, the currency counter and the back button. Pictures and templates are found by
 * name, so a name has to be the same where it is registered and where it is used.
 */
#include "economy/panels/ui_navigation_target.h"
#include "economy/templates/looks.h"
#include "economy/widgets/decoration_widgets.h"
#include "economy/widgets/status_widgets.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/painter.h"

namespace kesto::UITemplates {
namespace {

using namespace ui;

constexpr char kBurstPicture[] = "ui/burst";

// White rays that fade towards their ends.
Bitmap PaintBurst() {
  constexpr int kSide = 256, kRays = 12;
  Bitmap picture(kSide, kSide, kTransparent);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Maps the pixel centres to the range -1 to 1: x = 0 gives about -0.996 and x = 255 about
      // 0.996, so the picture is symmetric.
      const Vec2 offset = (Vec2(x, y) + 0.5f) * (2.f / kSide) - 1.f;
      const float reach = glm::length(offset);
      // The cosine peaks twelve times in a full turn, once for each ray. A ray widens with the
      // distance from the centre, and the factor reach makes up for that: its edge stays about 1.3
      // pixels soft along its whole length.
      const float ray = Clamp01(0.5f + std::cos(std::atan2(offset.y, offset.x) * kRays) * reach * 8);
      const float glow = Clamp01(1 - reach * 1.8f);
      // The rays keep their full strength up to 0.15 and are gone at 1, so neither the corners nor
      // the square edge of the picture show. The glow fills the middle and ends at about 0.56.
      picture.Set(x, y, kWhite.WithAlpha(Clamp01(ray * (1 - glm::smoothstep(0.15f, 1.f, reach)) + glow)));
    }
  }
  return picture;
}

// A bezel around a screen of that size, with a speaker slit and, if it has a width, a notch.
Bitmap PaintDeviceFrame(Vec2 size, float cornerRadius, float notchWidth) {
  // The details scale with the bezel: a width of 828 gives a bezel of 23 and a notch 78 deep.
  const float bezel = size.x / 36, middle = size.x / 2;
  const Shape screen = RoundedBox(Vec2(bezel), size - bezel, cornerRadius);
  Painter painter(size);
  // The outer corners have the screen's radius plus the bezel, which keeps the frame equally thick
  // around them. Subtracting the screen leaves its area transparent.
  painter.Fill(RoundedBox(Vec2(0), size, cornerRadius + bezel) - screen, kInk.Darker(0.5f));
  if (notchWidth > 0) {
    painter.Fill(
        RoundedBox({middle - notchWidth / 2, 0}, {middle + notchWidth / 2, 3.4f * bezel}, 1.4f * bezel),
        kInk.Darker(0.5f));
  }
  // With a notch the slit moves down into it; otherwise it sits in the middle of the bezel.
  const float slit = notchWidth > 0 ? 1.8f * bezel : bezel / 2;
  return painter.Fill(Line({middle - 2 * bezel, slit}, {middle + 2 * bezel, slit}, bezel / 3), kMutedInk)
      .Picture();
}

template <class Layout>
void BuildPanel(SceneObject& panel) {
  RectOf(panel);
  panel.Add<Layout>();
  panel.Add<CanvasGroup>();
  panel.Add<UINavigationTarget>();
  panel.Add<UIPanelInfo>();
}

// The ground under a banner ad.
void BuildBannerCanvas(SceneObject& canvas) {
  RectOf(canvas);
  canvas.Add<Canvas>(100);
  AddPanel(canvas, kInk).DockBottom(kBannerHeight);
}

}  // namespace

void Register() {
  RegisterPicture(kBurstPicture, PaintBurst);
  RegisterPicture("ui/frame-classic", [] { return PaintDeviceFrame({750, 1334}, 48, 0); });
  RegisterPicture("ui/frame-notched", [] { return PaintDeviceFrame({828, 1792}, 84, 400); });
  RegisterPicture("ui/frame-tall", [] { return PaintDeviceFrame({1440, 2960}, 110, 0); });
  Scene().RegisterTemplate("ui/RowPanel", BuildPanel<HorizontalLayout>);
  Scene().RegisterTemplate("ui/ColumnPanel", BuildPanel<VerticalLayout>);
  Scene().RegisterTemplate("ui/BannerCanvas", BuildBannerCanvas);
  RegisterShop();
  RegisterDailySpin();
  RegisterLevelEnd();
  RegisterPopups();
}

Rect& AddCurrencyEntry(Parent parent) {
  Holder<Label>& counter = AddCounter(parent, "coin", "0");
  auto& entry = counter.Object().Add<UICurrencyEntry>();
  entry.currencyID = 1;
  entry.currencyAmount = counter.part;
  // The icon is looked up by name and used at once, so the counter must have a child called
  // "Image" with an Image on it.
  entry.currencyIcon = counter.Object().FindChild("Image")->Get<Image>();
  return counter.Frame();
}

Image& AddBurst(Parent parent, float size, Color color) {
  // Outside the layout, so the rays take up no space when the parent is a row or a column.
  Image& rays = AddImage(parent, kBurstPicture, Vec2(size)).Tinted(color).IgnoreLayout().Named("Burst");
  rays.Object().Add<UIRewardEntryBurstEffect>();
  return rays;
}

Button& AddBackButton(SceneObject& screen) {
  return Closes(AddIconButton(screen, "arrow-left").At(kTopLeft, {30, -30}).Named("Back"), screen);
}

Button& Closes(Button& button, SceneObject& object) {
  // Callers add more listeners to the returned button and rely on this one staying in place. The
  // lambda keeps a reference, so the object must still exist when the button is clicked.
  return button.OnClicked({&object, [&object] { object.SetActive(false); }});
}

}  // namespace kesto::UITemplates
