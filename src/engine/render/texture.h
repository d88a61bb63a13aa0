#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/color.h"

namespace kesto {

// RGBA pixels with straight alpha, top row first.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  Bitmap() = default;
  Bitmap(int bitmapWidth, int bitmapHeight, Color fill);
  Color At(int x, int y) const;
  void Set(int x, int y, Color color);
};

// A picture for the GPU: made of pixels, or drawn by a camera. It needs no GL context until it is drawn.
class Texture {
 public:
  explicit Texture(Bitmap bitmap);
  ~Texture();

  int Width() const;
  int Height() const;
  // The GL name, uploaded at first use. The texels have premultiplied alpha, and v = 0 is the top row.
  unsigned Handle();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace kesto
