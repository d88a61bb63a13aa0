#pragma once

#include <array>
#include <vector>

#include "engine/ui/draw/drawn_shapes.h"
#include "engine/ui/draw/glyph_atlas.h"
#include "engine/ui/widget.h"

namespace kesto::ui {

// The corners of a shape, clockwise.
using Contour = std::vector<Vec2>;

// Colours, and maybe a picture, laid over a box.
struct Paint {
  Color top, bottom;
  Box box{Vec2(0), Vec2(1)};
  TexturePtr texture;
};

struct GlyphStyle {
  Font* font;
  float size;        // Of the em, in units.
  float growth = 0;  // In ems.
};

// Collects a frame's triangles in as few batches as their order allows. Edges are smoothed by a fading rim
// of triangles, which leaves the fragment shaders with nothing to work out. Coordinates are units from the
// lower left of the object being drawn.
class DrawQueue : public DrawnShapes {
 public:
  void Clear();
  // What follows is the owner's, up to the next call.
  void BeginObject(const void* owner, const Placement& placement);

  // It begins at the middle of the top edge.
  Contour RoundedBox(const Box& box, float radius) const;
  // Fill takes a convex contour; FillFan one that can be seen whole from its first point.
  void Fill(const Contour& contour, const Paint& paint);
  void FillFan(const Contour& contour, const Paint& paint);
  void FillBox(const Box& box, float radius, Color color) { Fill(RoundedBox(box, radius), {color, color}); }
  // Inside the contour.
  void Stroke(const Contour& contour, float width, Color color);
  // The shape, fading out from `blur` inside its edge to `blur` outside.
  void FillBlurred(const Contour& contour, float blur, Color color);
  void Glyph(const GlyphStyle& style, unsigned glyph, Vec2 pen, Color color);
  // Says that what the object draws hides all that lies under this box, in its units.
  void Hide(const Box& box);

  GlyphAtlas atlas;

 private:
  // A copy of a contour, moved inwards.
  struct Ring {
    float inset, opacity;
  };

  // Joins each ring to the next, and answers the first vertex of the last.
  uint32_t AddRings(const Contour& contour, std::initializer_list<Ring> rings, const Paint& paint);
  void FillConvex(uint32_t first, uint32_t count);
  void UseSourceFor(const Contour& contour, const Paint& paint);
  void Use(Batch::Source source, const TexturePtr& picture = nullptr);
  std::array<uint8_t, 4> Pack(Color color, float opacity) const;

  Placement _placement;
  float _pixel = 1;  // In the object's units.
  float _glyphScale = 1;
};

}  // namespace kesto::ui
