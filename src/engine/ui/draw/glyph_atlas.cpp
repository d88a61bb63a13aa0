/*
 * Packs glyph images into one texture, side by side on shelves that are stacked along y. Find
 * rasterises a glyph when it is first asked for, and Insert gives it a place and queues its
 * pixels. GL is first touched in Handle, which makes the texture and uploads the queue, so it has
 * to follow a frame's last Find and precede the drawing.
 */
#include "engine/ui/draw/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

namespace kesto::ui {

GlyphAtlas::Entry GlyphAtlas::Find(Font& font, unsigned glyph, int emPixels, float growth) {
  constexpr float kGrowthSteps = 8;
  // Growth is rounded to eighths of a pixel, so 0.3 becomes 2 steps, or 0.25. Rasterising with the
  // rounded value makes the entry the same whichever request came first.
  const int steps = std::lround(growth * kGrowthSteps);
  const auto [entry, isNew] = _entries.try_emplace({&font, glyph, emPixels, steps});
  if (isNew) entry->second = Insert(font.Rasterize(glyph, emPixels, steps / kGrowthSteps));
  return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const GlyphImage& image) {
  if (image.coverage.empty()) return {};
  // The quad takes in one texel of a clear border; the second keeps filtering off the neighbours.
  constexpr int kBorder = 2;
  const glm::ivec2 size = glm::ivec2(image.width, image.height) + 2 * kBorder;
  // The next shelf starts below the tallest image of this one. At x = 2040, an image 20 wide would
  // end at 2060, past 2048, and so moves down.
  if (_cursor.x + size.x > kSide) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
  // Stays set until Clear, even if a smaller glyph would still fit.
  _full |= _cursor.y + size.y > kSide;
  if (_full) return {};

  Upload& upload = _uploads.emplace_back(Upload{_cursor, size, std::vector<uint8_t>(size.x * size.y)});
  for (int y = 0; y < image.height; ++y)
    std::copy_n(&image.coverage[y * image.width], image.width,
                &upload.coverage[(y + kBorder) * size.x + kBorder]);
  _cursor.x += size.x;
  _shelfHeight = std::max(_shelfHeight, size.y);

  // With a top of 7 and a height of 9, the ink runs from -2 to 7. The quad grows by one pixel and
  // the uv box takes in one border texel, so texels and pixels still match.
  const Box ink{Vec2(image.left, image.top - image.height), Vec2(image.left + image.width, image.top)};
  return {ink.Grown(1), Vec2(upload.corner + 1) / float{kSide},
          Vec2(upload.corner + size - 1) / float{kSide}};
}

void GlyphAtlas::Clear() { *this = GlyphAtlas(); }

unsigned GlyphAtlas::Handle() {
  const bool isNew = !_texture;
  if (isNew) _texture = GlObject(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  if (isNew) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, kSide, kSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Coverage then reads as premultiplied white, like any picture.
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    // The cursor starts to the right of this spot, so no glyph overwrites it. kSolid is its
    // middle, where filtering meets full coverage alone.
    _uploads.push_back({{0, 0}, glm::ivec2(kSolidSide), std::vector<uint8_t>(kSolidSide * kSolidSide, 255)});
  }
  // Rows are packed without gaps, and the default alignment of 4 would misread widths that are not
  // a multiple of it.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const auto& [corner, size, coverage] : std::exchange(_uploads, {}))
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    coverage.data());
  return _texture.Name();
}

}  // namespace kesto::ui
