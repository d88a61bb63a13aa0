/*
 * Turns characters and icon names into glyph numbers, advances and coverage images by way of
 * FreeType. The text and icon fonts are each opened at first use and shared from then on. Names
 * and advances are remembered, as they do not depend on the size, while Rasterize sets the face's
 * size and renders anew at each call.
 */
#include "engine/ui/draw/font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/base/errors.h"
#include "engine/base/log.h"

namespace kesto::ui {

Font::Font(const std::filesystem::path& file, const std::string& package) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw FatalError("Cannot start FreeType");
  // Owned before the face is opened, so that the throw below still closes the library. Closing it
  // frees the face too, which is why nothing else does.
  _library.reset(library, FT_Done_FreeType);
  if (FT_New_Face(library, file.c_str(), 0, &_face))
    throw FatalError(fmt::format("Cannot read the font {}: install the package {}", file.string(), package));
}

Font& Font::Text() {
  static Font font("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "fonts-quicksand");
  return font;
}

Font& Font::Icons() {
  static Font font("/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
                   "fonts-materialdesignicons-webfont");
  return font;
}

unsigned Font::GlyphOf(char32_t character) const { return FT_Get_Char_Index(_face, character); }

unsigned Font::GlyphNamed(const std::string& name) {
  const auto [entry, isNew] = _named.try_emplace(name);
  // A name that is not found is kept as 0, so the warning comes once for each name.
  if (isNew) {
    entry->second = FT_Get_Name_Index(_face, name.c_str());
    if (entry->second == 0) Log::Warning("No picture or icon is named \"{}\"", name);
  }
  return entry->second;
}

float Font::Advance(unsigned glyph) {
  const auto [entry, isNew] = _advances.try_emplace(glyph);
  // Unscaled advances are in font units: 600 in a font of 1000 to the em gives 0.6. After a
  // failure the new entry stays at 0.
  if (FT_Fixed units = 0; isNew && !FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &units))
    entry->second = static_cast<float>(units) / _face->units_per_EM;
  return entry->second;
}

GlyphImage Font::Rasterize(unsigned glyph, int emPixels, float growth) {
  FT_Glyph outline = nullptr;
  if (FT_Set_Pixel_Sizes(_face, 0, emPixels) ||
      FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(_face->glyph, &outline))
    return {};

  if (FT_Stroker stroker = nullptr; growth > 0 && !FT_Stroker_New(_library.get(), &stroker)) {
    // The radius is in 64ths of a pixel, so a growth of 1.5 becomes 96. The outer border then
    // takes the place of the outline, which is freed.
    FT_Stroker_Set(stroker, std::lround(growth * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&outline, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
  }

  GlyphImage image;
  if (!FT_Glyph_To_Bitmap(&outline, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true)) {
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(outline);
    const FT_Bitmap& bitmap = rendered->bitmap;
    image = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), rendered->left, rendered->top};
    for (ptrdiff_t y = 0; y < image.height; ++y) {
      // Rows lie `pitch` bytes apart, which need not be the width, so they are copied one at a
      // time.
      const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
      image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
  }
  // The conversion replaces the outline when it succeeds and leaves it when it fails, so there is
  // one glyph to free either way.
  FT_Done_Glyph(outline);
  return image;
}

}  // namespace kesto::ui
