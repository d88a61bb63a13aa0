#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace kesto::ui {

struct Paint;

// A corner radius that makes a circle or a pill of any rectangle.
inline constexpr float kRound = 1e6f;
inline constexpr float kLipDarkness = 0.27f;

// A width of 0 is none.
struct Outline {
  Color color = kWhite;
  float width = 0;
};

struct Shadow {
  Color color = kTransparent;
  float drop = 0, blur = 0;
};

// Where the filled part grows from. A radial fill runs clockwise from the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Radial };

// A rounded rectangle, a picture or an icon.
class Image final : public Placeable<Image> {
 public:
  // Of the shape; it tints a picture.
  Color color = kWhite;
  // Shades from `color` at the top to this.
  std::optional<Color> bottomColor;
  Sprite sprite;
  // Fits a picture inside the rectangle rather than stretching it.
  bool preserveAspect = true;
  float radius = 0;
  // Inside the edge of a shape or picture; around an icon.
  Outline outline;
  Shadow shadow;
  // Whether a picture gets the outline and shadow too, which follow its rectangle.
  bool framesPicture = true;
  // The height of a darker band along the bottom, which makes a shape look thick.
  float lip = 0;
  FillMethod fillMethod = FillMethod::FromLeft;
  // From 0 to 1. Icons are always whole.
  float fillAmount = 1;
  bool blocksPointer = true;

  Image& Tinted(Color tint);
  Image& Shaded(Color top, Color bottom);
  Image& Rounded(float cornerRadius);
  Image& Outlined(Color outlineColor, float width);
  Image& Shadowed(Shadow dropShadow);
  Image& Filled(FillMethod method, float amount);
  // Lets presses through.
  Image& Decorative();

  // Whether it hides what is behind its rectangle.
  bool IsOpaque() const;
  bool BlocksPointer() const override { return blocksPointer; }
  void Draw(DrawQueue& queue, const Placement& placement) override;
  bool RecordLook(LookRecord& record, const Placement& placement) const override;

 private:
  // What the sprite names, or null for a shape or an icon.
  TexturePtr Picture() const;
  void DrawShape(DrawQueue& queue, Box box, const TexturePtr& texture) const;
  void DrawLayer(DrawQueue& queue, Box box, const Paint& paint) const;
  void DrawIcon(DrawQueue& queue, Box box) const;
};

}  // namespace kesto::ui
