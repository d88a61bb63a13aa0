#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace kesto::ui {

// Coverage, top row first. `left` and `top` lead from the pen to its top left corner, in pixels with y up.
struct GlyphImage {
  int width = 0, height = 0, left = 0, top = 0;
  std::vector<uint8_t> coverage;
};

// An outline font. Glyph 0 is the one for what the font lacks. Main thread only.
class Font {
 public:
  // Throws a FatalError that names the file and the package it comes from.
  Font(const std::filesystem::path& file, const std::string& package);

  static Font& Text();
  static Font& Icons();

  unsigned GlyphOf(char32_t character) const;
  unsigned GlyphNamed(const std::string& name);
  // In ems.
  float Advance(unsigned glyph);
  // With `growth` pixels added all around the strokes.
  GlyphImage Rasterize(unsigned glyph, int emPixels, float growth);

 private:
  std::shared_ptr<FT_LibraryRec_> _library;
  FT_FaceRec_* _face = nullptr;  // The library's.
  std::unordered_map<unsigned, float> _advances;
  std::unordered_map<std::string, unsigned> _named;
};

}  // namespace kesto::ui
