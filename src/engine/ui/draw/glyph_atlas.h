#pragma once

#include <map>
#include <tuple>

#include "engine/render/gl_object.h"
#include "engine/ui/draw/font.h"
#include "engine/ui/geometry.h"

namespace kesto::ui {

// One texture that holds the glyphs in use, each rasterised at the size it is shown in.
class GlyphAtlas {
 public:
  static constexpr int kSide = 2048;
  // A fully covered spot, with which plain shapes can share a batch with text.
  static constexpr Vec2 kSolid{2.f / kSide};

  struct Entry {
    Box quad;  // In pixels from the pen, y up.
    Vec2 uvTopLeft{0}, uvBottomRight{0};
  };

  // Empty when there is no room left; IsFull tells.
  Entry Find(Font& font, unsigned glyph, int emPixels, float growth);
  bool IsFull() const { return _full; }
  void Clear();
  // The GL name, with the new glyphs uploaded. It is left bound.
  unsigned Handle();

 private:
  static constexpr int kSolidSide = 4;

  struct Upload {
    glm::ivec2 corner, size;
    std::vector<uint8_t> coverage;
  };

  Entry Insert(const GlyphImage& image);

  std::map<std::tuple<const Font*, unsigned, int, int>, Entry> _entries;
  std::vector<Upload> _uploads;
  glm::ivec2 _cursor{kSolidSide, 0};
  int _shelfHeight = kSolidSide;
  bool _full = false;
  GlObject _texture;
};

}  // namespace kesto::ui
