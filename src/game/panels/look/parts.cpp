/*
 * Builds the pieces that panels share: turning rays, a lit showcase, an emoji and two styles of
 * button. The rays turn by themselves, through a small widget that sets their angle from the clock
 * whenever it is restyled.
 */
#include "game/panels/look/parts.h"

#include "engine/runtime/clock.h"
#include "game/scenery/effects.h"

namespace kesto::tow {
namespace {

using namespace ui;

class SlowSpin final : public Widget {
  void Restyle(Placement& placement) override {
    constexpr double kRadiansPerSecond = -0.25;
    // Taken from the absolute time, so no error adds up from frame to frame. A full turn takes 2 *
    // pi / 0.25, about 25 seconds.
    const auto angle = static_cast<float>(Time().Real() * kRadiansPerSecond);
    placement.toScreen = placement.toScreen.About(placement.size / 2.f, Vec2(1), angle);
  }
};

}  // namespace

void AddRays(Parent parent, float diameter, Color color) {
  AddImage(parent, "rays", Vec2(diameter))
      .Tinted(color)
      .IgnoreLayout()
      .At(kCenter)
      .Named("Rays")
      .Object()
      .Add<SlowSpin>();
}

Image& AddShowcase(Parent parent, Color color, float height) {
  Image& window =
      AddPanel(parent, color, 48).Shaded(color.Lighter(0.45f), color).Height(height).Named("Showcase");
  Rect& light = AddNode(window, "Light").Fill(10);
  // The clip sits on this inner node, so it cuts off the rays but not what a caller adds to the
  // returned window.
  light.Object().Add<Clip>();
  AddRays(light, 1000, kWhite.WithAlpha(0.55f));
  return window;
}

// `faces` must not be empty, because its first sprite is read at once.
void AddEmoji(Parent parent, const std::vector<Sprite>& faces, float size) {
  AddImage(parent, faces.front(), Vec2(size))
      .At(kCenter)
      .Named("Emoji")
      .Object()
      .Add<EmojiController>()
      .sprites = faces;
}

Button& AddAdButton(Parent parent, std::string text) {
  return AddButton(parent, std::move(text), kOrange, "ad").Sized(kWideButtonSize);
}

Button& AddRefusal(Parent parent, std::string text) {
  return AddTextButton(parent, std::move(text), kHeadingText.WithSize(58).WithColor(kMutedInk));
}

}  // namespace kesto::tow
