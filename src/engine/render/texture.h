#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/gl_object.h"

namespace kesto {

// Red, green, blue and alpha.
std::array<uint8_t, 4> ToBytes(Color color);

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
  // Draws into the GL texture it is given, and answers whether that changed any texel.
  using Painter = std::function<bool(unsigned glTexture)>;
  enum class Repaint { Never, EveryFrame };

  explicit Texture(Bitmap bitmap);
  Texture(int width, int height, Painter painter, Repaint repaint);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // The GL name, uploaded or painted as needed; call it only while drawing. It leaves the GL state as it
  // found it. The texels have premultiplied alpha, and v = 0 is the top row.
  unsigned Handle();
  // Whether a Handle of this frame changed the texels, as the first always does.
  bool ChangedThisFrame() const;

 private:
  void Upload();

  int _width, _height;
  Bitmap _bitmap;
  Painter _painter;
  Repaint _repaint = Repaint::Never;
  int64_t _paintedFrame = -1, _changedFrame = -1;
  GlObject _texture;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace kesto
