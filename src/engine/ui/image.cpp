/*
 * Draws a widget as one of three things: a shape when there is no sprite, a picture when the
 * sprite leads to a texture, and otherwise an icon glyph. Shapes and pictures share DrawShape,
 * which queues from back to front: shadow, lip, face, then outline. The lip and the face go
 * through DrawLayer, where the fill method cuts them down. The setters only store values and
 * return the image for chaining, and RecordLook writes out the fields that the drawing reads.
 */
#include "engine/ui/image.h"

#include "engine/ui/draw/draw_queue.h"
#include "engine/ui/look_record.h"

namespace kesto::ui {
namespace {

// The smaller ratio decides, so the result touches two opposite sides and is centred between the
// others. Proportions of 1 by 1 in a 200 by 100 box give a square of 100.
Box Fitted(const Box& box, Vec2 proportions) {
  const Vec2 ratios = box.Size() / proportions;
  const Vec2 half = proportions * std::min(ratios.x, ratios.y) / 2.f;
  return {box.Center() - half, box.Center() + half};
}

// Moves the side opposite the one the fill grows from: 200 wide, filled to 0.25 from the left,
// loses 150 on the right. A radial fill leaves the box whole, to be cut by Swept.
Box FilledPart(Box box, FillMethod method, float amount) {
  const Vec2 missing = box.Size() * (1 - Clamp01(amount));
  if (method == FillMethod::FromLeft) box.max.x -= missing.x;
  if (method == FillMethod::FromRight) box.min.x += missing.x;
  if (method == FillMethod::FromBottom) box.max.y -= missing.y;
  if (method == FillMethod::FromTop) box.min.y += missing.y;
  return box;
}

// The part of a shape that a hand sweeps from twelve o'clock, which is where the contour begins.
Contour Swept(const Contour& whole, Vec2 center, float turns) {
  const float sweep = turns * glm::two_pi<float>();
  const auto angleOf = [&](Vec2 point) {
    // Clockwise from the top, so a point to the right gives a quarter turn. Twelve o'clock itself
    // can come out as a full turn, which is why the first point is put in untested.
    return glm::pi<float>() + std::atan2(center.x - point.x, center.y - point.y);
  };
  Contour part{center, whole.front()};
  // The small slack leaves out a corner that lies right at the hand, since the crossing computed
  // below lands there anyway.
  size_t next = 1;
  while (next < whole.size() && angleOf(whole[next]) < sweep - 1e-3f) part.push_back(whole[next++]);

  // The edge that the hand cuts runs from the last point kept to the next, wrapping to the first
  // point after the last.
  const Vec2 hand(std::sin(sweep), std::cos(sweep)), from = part.back(),
                                                     edge = whole[next % whole.size()] - from;
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  // Solves for where the edge meets the hand's line. For a quarter turn about (0, 0), an edge from
  // (1, 1) to (1, -1) is cut at 1 / 2 of its length, at (1, 0).
  part.push_back(from + edge * Clamp01(cross(center - from, hand) / cross(edge, hand)));
  return part;
}

}  // namespace

// Leaves a bottom colour that was set before, so after Shaded this changes only the top.
Image& Image::Tinted(Color tint) {
  color = tint;
  return *this;
}

Image& Image::Shaded(Color top, Color bottom) {
  bottomColor = bottom;
  return Tinted(top);
}

Image& Image::Rounded(float cornerRadius) {
  radius = cornerRadius;
  return *this;
}

Image& Image::Outlined(Color outlineColor, float width) {
  outline = {outlineColor, width};
  return *this;
}

Image& Image::Shadowed(Shadow dropShadow) {
  shadow = dropShadow;
  return *this;
}

Image& Image::Filled(FillMethod method, float amount) {
  fillMethod = method;
  fillAmount = amount;
  return *this;
}

Image& Image::Decorative() {
  blocksPointer = false;
  return *this;
}

bool Image::IsOpaque() const {
  return !sprite && fillAmount >= 1 && color.a >= 1 && bottomColor.value_or(color).a >= 1;
}

TexturePtr Image::Picture() const {
  if (!sprite) return nullptr;
  return sprite.texture ? sprite.texture : FindPicture(sprite.name);
}

bool Image::RecordLook(LookRecord& record, const Placement& /*placement*/) const {
  const TexturePtr texture = Picture();
  // Whether there is a bottom colour is recorded apart from its value, as an unset one would
  // otherwise look the same as a transparent one.
  record << color << bottomColor.has_value() << bottomColor.value_or(kTransparent)
         << std::string_view(sprite.name) << texture.get() << preserveAspect << radius << outline.color
         << outline.width << shadow.color << shadow.drop << shadow.blur << framesPicture << lip << fillMethod
         << fillAmount;
  if (texture) record << texture->Width() << texture->Height();
  return true;
}

void Image::Draw(DrawQueue& queue, const Placement& placement) {
  const Box box = placement.LocalBox();
  if (box.IsEmpty()) return;
  if (!sprite) return DrawShape(queue, box, nullptr);
  const TexturePtr texture = Picture();
  if (!texture) return DrawIcon(queue, Fitted(box, Vec2(1)));
  DrawShape(queue, preserveAspect ? Fitted(box, Vec2(texture->Width(), texture->Height())) : box, texture);
}

void Image::DrawShape(DrawQueue& queue, Box box, const TexturePtr& texture) const {
  const bool framed = !texture || framesPicture;
  if (framed && shadow.color.a > 0) {
    // Half the shorter side is the limit: a blur of 30 on a box 40 high becomes 20.
    const float blur = std::min({shadow.blur, box.Size().x / 2, box.Size().y / 2});
    queue.FillBlurred(queue.RoundedBox(box.Moved({0, -shadow.drop}), std::max(radius, blur)), blur,
                      shadow.color);
  }
  const Color bottom = bottomColor.value_or(color);
  Box face = box;
  if (lip > 0) {
    const Color side = bottom.Darker(kLipDarkness);
    // Paints the whole box in the darker colour. The face then starts higher and leaves only the
    // band uncovered.
    DrawLayer(queue, box, {side, side});
    face.min.y += lip;
  }
  if (color.a > 0 || bottom.a > 0) DrawLayer(queue, face, {color, bottom, face, texture});
  if (IsOpaque()) {
    // Of the two crosswise bands that the rounded corners leave whole, the larger.
    const Vec2 size = face.Size(), inset(std::clamp(radius, 0.f, std::min(size.x, size.y) / 2));
    // Compares areas: at 200 by 100 with a radius of 20, the full-height band has 160 * 100 and
    // the full-width one 200 * 60, so the first is taken.
    const bool tall = (size.x - 2 * inset.x) * size.y > size.x * (size.y - 2 * inset.y);
    const Vec2 cut = tall ? Vec2(inset.x, 0) : Vec2(0, inset.y);
    queue.Hide({face.min + cut, face.max - cut});
  }
  if (framed && outline.width > 0 && outline.color.a > 0)
    queue.Stroke(queue.RoundedBox(box, radius > 0 ? std::max(radius, outline.width) : 0), outline.width,
                 outline.color);
}

void Image::DrawLayer(DrawQueue& queue, Box box, const Paint& paint) const {
  box = FilledPart(box, fillMethod, fillAmount);
  // A radial fill of 0 still has its whole box here, so the amount needs a test of its own.
  if (box.IsEmpty() || !(fillAmount > 0)) return;
  const Contour contour = queue.RoundedBox(box, radius);
  if (fillMethod == FillMethod::Radial && fillAmount < 1) {
    queue.FillFan(Swept(contour, box.Center(), fillAmount), paint);
  } else {
    queue.Fill(contour, paint);
  }
}

void Image::DrawIcon(DrawQueue& queue, Box box) const {
  constexpr float kBaseline = 0.125f;  // Of the icon font, above the bottom of its square.
  Font& font = Font::Icons();
  const unsigned glyph = font.GlyphNamed(sprite.name);
  const float size = box.Size().x;
  const Vec2 pen = box.min + Vec2(0, size * kBaseline);
  // An outline would crowd thin strokes.
  const float weight = outline.width > 0 ? 0.018f : 0;
  // The glyph's weight is a fraction of its size, so the outline's width is converted: 4 units on
  // an icon of 80 add 0.05.
  const GlyphStyle grown{&font, size, weight + outline.width / size};
  if (shadow.color.a > 0) queue.Glyph(grown, glyph, pen - Vec2(0, shadow.drop), shadow.color);
  // A thicker copy under the icon itself, so that only its rim stays in sight. The order of these
  // calls matters.
  if (outline.width > 0) queue.Glyph(grown, glyph, pen, outline.color);
  queue.Glyph({&font, size, weight}, glyph, pen, color);
}

}  // namespace kesto::ui
