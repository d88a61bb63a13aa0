/*
 * Turns shapes and glyphs into one indexed triangle list, divided into batches by source, picture
 * and clip. BeginObject must precede an object's shapes, because it stores the placement, pixel
 * size and glyph scale that they read. Each shape first chooses its batch through Use, then
 * appends vertices in screen space and their indices, so triangles stay in the order of the calls.
 * Smooth edges come from AddRings, which lays copies of a contour inside one another with
 * differing opacity. Hide adds no triangles, but notes an opaque area on the current piece.
 */
#include "engine/ui/draw/draw_queue.h"

#include <algorithm>

namespace kesto::ui {
namespace {

using Source = DrawQueue::Batch::Source;

// Above this many pixels a plain shape is worth a batch of its own, to spare it the texture look-ups.
constexpr float kLargeArea = 4000;
constexpr int kLargestGlyph = 384;

int Area(const PixelBox& box) { return (box.high.x - box.low.x) * (box.high.y - box.low.y); }

// Points to the right of the direction of travel, which is inward only for a contour that runs
// clockwise with y upwards, as RoundedBox makes it. Two equal points give a zero vector instead of
// a division by zero.
Vec2 InwardNormal(Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  return Vec2(along.y, -along.x) / std::max(glm::length(along), 1e-6f);
}

// The way a corner moves when both of its edges move inwards by one.
Vec2 Mitre(const Contour& contour, size_t i) {
  const size_t count = contour.size();
  const Vec2 mean = (InwardNormal(contour[(i + count - 1) % count], contour[i]) +
                     InwardNormal(contour[i], contour[(i + 1) % count])) /
                    2.f;
  // At a square's corner the mean is half a unit on each axis, its square 0.5, and the result one
  // unit on each axis, as it should be. The bound of 0.25 keeps a sharp spike from moving more
  // than 2 units per unit of inset.
  return mean / std::max(glm::dot(mean, mean), 0.25f);
}

}  // namespace

void DrawQueue::Clear() {
  vertices.clear();
  indices.clear();
  batches.clear();
  pieces.clear();
}

void DrawQueue::BeginObject(const void* owner, const Placement& placement) {
  pieces.push_back(
      {owner, placement.clip, static_cast<uint32_t>(vertices.size()), indices.size(), batches.size()});
  _placement = placement;
  // The lower bound keeps the pixel size finite for an object shrunk to nothing.
  const float scale = std::max(placement.toScreen.Scale(), 1e-4f);
  _pixel = 1 / scale;
  // Glyphs are rasterised in steps of half an octave, so that a scale tween reuses them.
  const float halfOctaves = std::round(2 * std::log2(scale / placement.canvasScale) + 0.1f);
  // With a canvas scale of 1, a scale of 0.94 rounds to step 0 and keeps the glyphs of size 1,
  // while 1.2 rounds to step 1 and takes those of size 1.41. The smallest step is half the canvas
  // scale.
  _glyphScale = placement.canvasScale * std::exp2(std::max(halfOctaves, -2.f) / 2);
}

Contour DrawQueue::RoundedBox(const Box& box, float radius) const {
  radius = std::max(0.f, std::min({radius, box.Size().x / 2, box.Size().y / 2}));
  // The number of steps grows with the root of the radius in pixels: 16 pixels give 6 steps a
  // corner. A radius of 0 gives none, and each corner is a single point.
  const int steps = radius > 0 ? static_cast<int>(std::sqrt(radius / _pixel)) + 2 : 0;
  const Box inner = box.Grown(-radius);
  const Vec2 centers[] = {inner.max, {inner.max.x, inner.min.y}, inner.min, {inner.min.x, inner.max.y}};
  const auto near = [&](Vec2 a, Vec2 b) { return glm::distance(a, b) < _pixel / 20; };

  Contour contour{{box.Center().x, box.max.y}};
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const float angle = glm::half_pi<float>() * (corner + static_cast<float>(step) / std::max(steps, 1));
      const Vec2 point = centers[corner] + radius * Vec2(std::sin(angle), std::cos(angle));
      // Points that coincide with the last or the first are left out, as when two arcs meet on a
      // full circle, since an edge without length has no normal for Mitre.
      if (!near(point, contour.back()) && !near(point, contour.front())) contour.push_back(point);
    }
  }
  return contour;
}

void DrawQueue::Fill(const Contour& contour, const Paint& paint) {
  UseSourceFor(contour, paint);
  // The opacity rises from 0 to 1 across one pixel centred on the contour. AddRings returns the
  // start of the innermost ring, whose inside is then filled.
  FillConvex(AddRings(contour, {{-_pixel / 2, 0}, {_pixel / 2, 1}}, paint), contour.size());
}

void DrawQueue::FillFan(const Contour& contour, const Paint& paint) {
  UseSourceFor(contour, paint);
  const uint32_t hub = AddRings(contour, {{-_pixel / 2, 0}, {_pixel / 2, 1}}, paint);
  // Every triangle shares the contour's first point, so a hollow contour works as long as the
  // whole of it can be seen from there.
  for (uint32_t i = 1; i + 1 < contour.size(); ++i)
    indices.insert(indices.end(), {hub, hub + i, hub + i + 1});
}

void DrawQueue::Stroke(const Contour& contour, float width, Color color) {
  const float half = _pixel / 2;
  // At less than one pixel the two inner rings would change places.
  width = std::max(width, _pixel);
  Use(Source::Atlas);
  AddRings(contour, {{-half, 0}, {half, 1}, {width - half, 1}, {width + half, 0}}, {color, color});
}

void DrawQueue::FillBlurred(const Contour& contour, float blur, Color color) {
  const Paint paint{color, color};
  UseSourceFor(contour, paint);
  // The fade reaches as far outside the contour as inside, steepest in the middle, in an S-shaped
  // curve of three straight pieces.
  FillConvex(AddRings(contour, {{-blur, 0}, {-blur / 2, 0.13f}, {blur / 2, 0.87f}, {blur, 1}}, paint),
             contour.size());
}

void DrawQueue::Glyph(const GlyphStyle& style, unsigned glyph, Vec2 pen, Color color) {
  const int emPixels = std::clamp<int>(std::lround(style.size * _glyphScale), 1, kLargestGlyph);
  const GlyphAtlas::Entry entry = atlas.Find(*style.font, glyph, emPixels, style.growth * emPixels);
  if (entry.quad.IsEmpty()) return;

  // At rest, texels are pixels and the baseline lies between two rows, which keeps small text sharp.
  const Affine& toScreen = _placement.toScreen;
  const bool atRest = toScreen.x == Vec2(_placement.canvasScale, 0) && emPixels < kLargestGlyph;
  // The em is a whole number of pixels, so at rest the exact size would stretch the glyph a
  // little: size 33 at scale 1.25 gives 41 pixels, not 41.25. One texel to a pixel avoids that.
  const float texel = atRest ? _pixel : style.size / emPixels;
  Affine place{toScreen.x * texel, toScreen.y * texel, toScreen(pen)};
  if (atRest) place.origin.y = std::round(place.origin.y);

  Use(Source::Atlas);
  const auto first = static_cast<uint32_t>(vertices.size());
  const auto packed = Pack(color, 1);
  for (Vec2 corner : {kTopLeft, kTopRight, kBottomRight, kBottomLeft}) {
    vertices.push_back({place(glm::mix(entry.quad.min, entry.quad.max, corner)),
                        glm::mix(entry.uvTopLeft, entry.uvBottomRight, Vec2(corner.x, 1 - corner.y)),
                        packed});
  }
  FillConvex(first, 4);
}

void DrawQueue::Hide(const Box& box) {
  const Affine& toScreen = _placement.toScreen;
  // Only an upright box with full alpha can hide what is beneath. The paint's own colour isn't
  // looked at, so the caller must know that it is opaque.
  if (_placement.alpha < 1 || toScreen.x.y != 0 || toScreen.y.x != 0 || pieces.empty()) return;
  // The smoothed rim lets a little through, but not where it lies beyond the clip.
  const Box whole = toScreen(box), rimless = whole.Grown(-1), clip = _placement.clip;
  // Each side is chosen by itself: a box from 10 to 110 in a clip from 10 to 200 counts from 10,
  // where the clip cuts the rim off, to 109, where the rim shows.
  const Box seen = Box{glm::mix(rimless.min, clip.min, glm::lessThanEqual(whole.min, clip.min)),
                       glm::mix(rimless.max, clip.max, glm::greaterThanEqual(whole.max, clip.max))}
                       .Intersection(clip);
  // Rounded inwards, so that only pixels covered in full count.
  const PixelBox pixels{glm::ceil(seen.min), glm::floor(seen.max)};
  PixelBox& opaque = pieces.back().opaque;
  // A piece keeps just its largest box, as two boxes seldom join into one.
  if (!pixels.IsEmpty() && (opaque.IsEmpty() || Area(pixels) > Area(opaque))) opaque = pixels;
}

// Corner i of ring r is vertex first + r * count + i, with the rings listed from the outside in.
uint32_t DrawQueue::AddRings(const Contour& contour, std::initializer_list<Ring> rings, const Paint& paint) {
  const auto count = static_cast<uint32_t>(contour.size());
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.resize(first + count * rings.size());
  for (uint32_t i = 0; i < count; ++i) {
    const Vec2 mitre = Mitre(contour, i);
    uint32_t index = first + i;
    for (const Ring& ring : rings) {
      const Vec2 point = contour[i] + mitre * ring.inset;
      const Vec2 across = glm::clamp((point - paint.box.min) / paint.box.Size(), 0.f, 1.f);
      vertices[index] = {_placement.toScreen(point),
                         paint.texture ? Vec2(across.x, 1 - across.y) : GlyphAtlas::kSolid,
                         Pack(paint.bottom.Mixed(paint.top, across.y), ring.opacity)};
      index += count;
    }
  }
  const uint32_t last = first + count * (rings.size() - 1);
  for (uint32_t ring = first; ring < last; ring += count) {
    for (uint32_t i = 0; i < count; ++i) {
      // The remainder closes the ring: with 4 corners, i = 3 joins vertex 3 to 0, and 7 to 4 in
      // the next ring.
      const uint32_t a = ring + i, b = ring + (i + 1) % count;
      indices.insert(indices.end(), {a, b, a + count, b, b + count, a + count});
    }
  }
  return last;
}

// Cuts off every other corner, over and over. A fan's long slivers would be slow to rasterise.
void DrawQueue::FillConvex(uint32_t first, uint32_t count) {
  // Six corners give 0 1 2, 2 3 4 and 4 5 0, then 0 2 4 from those left: four triangles. The
  // contour must be convex, or triangles would reach outside it.
  for (uint32_t step = 1; 2 * step < count; step *= 2) {
    for (uint32_t i = 0; i + step < count; i += 2 * step)
      indices.insert(indices.end(),
                     {first + i, first + i + step, first + (i + 2 * step < count ? i + 2 * step : 0)});
  }
}

void DrawQueue::UseSourceFor(const Contour& contour, const Paint& paint) {
  if (paint.texture) return Use(Source::Picture, paint.texture);
  Box bounds{contour.front(), contour.front()};
  for (Vec2 point : contour) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  // The bounds are in local units, so the limit in pixels is converted by the area of one pixel.
  const bool large = bounds.Size().x * bounds.Size().y > kLargeArea * _pixel * _pixel;
  // A small shape right after a flat batch stays with that source, which saves a change of batch
  // if the clip is the same too.
  const bool afterFlat = !batches.empty() && batches.back().source == Source::Flat;
  Use(large || afterFlat ? Source::Flat : Source::Atlas);
}

void DrawQueue::Use(Source source, const TexturePtr& picture) {
  const Batch* open = batches.empty() ? nullptr : &batches.back();
  // Only the last batch can be continued; joining an earlier one would change what covers what.
  if (!open || open->source != source || open->picture != picture || open->clip != _placement.clip)
    batches.push_back({source, picture, _placement.clip, indices.size()});
}

std::array<uint8_t, 4> DrawQueue::Pack(Color color, float opacity) const {
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  const Vec3 rgb = glm::mix(Vec3(grey), Vec3(color.r, color.g, color.b), _placement.saturation);
  const float alpha = Clamp01(color.a * opacity * _placement.alpha);
  const auto byte = [&](float value) {
    // Colours are premultiplied by alpha: white at an alpha of 0.5 becomes 128 in all four bytes.
    // The value is clamped before that, so brightness can't lift a colour above its alpha.
    return static_cast<uint8_t>(std::lrint(Clamp01(value) * alpha * 255));
  };
  const float light = _placement.brightness;
  return {byte(rgb.r * light), byte(rgb.g * light), byte(rgb.b * light), byte(1)};
}

}  // namespace kesto::ui
