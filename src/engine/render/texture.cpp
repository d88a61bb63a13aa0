/*
 * Turns pixels, or a painter's drawing, into a GL texture the first time Handle is called, and
 * tells whether its texels changed in the current frame. Handle creates the storage through
 * Upload, then lets the painter draw into it, while SavedGlState restores the caller's GL state
 * after both. Later calls return the name at once, unless the texture repaints every frame and has
 * not yet done so in this one.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <GLES3/gl3.h>

#include "engine/base/math.h"
#include "engine/runtime/clock.h"

namespace kesto {
namespace {

// Puts back what uploading or painting changes, since both happen in the middle of someone else's drawing.
class SavedGlState {
 public:
  SavedGlState() {
    for (size_t i = 0; i < std::size(kSwitches); ++i) _switches[i] = glIsEnabled(kSwitches[i]);
    glGetIntegerv(GL_VIEWPORT, _viewport);
    glGetIntegerv(GL_SCISSOR_BOX, _scissor);
  }
  ~SavedGlState() {
    for (size_t i = 0; i < std::size(kSwitches); ++i) (_switches[i] ? glEnable : glDisable)(kSwitches[i]);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glScissor(_scissor[0], _scissor[1], _scissor[2], _scissor[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    // The vertex array does not record this binding, so it is put back on its own.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBindTexture(GL_TEXTURE_2D, _texture);
  }

 private:
  static constexpr GLenum kSwitches[] = {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST};

  static GLuint Bound(GLenum binding) {
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return name;
  }

  bool _switches[std::size(kSwitches)];
  GLint _viewport[4], _scissor[4];
  GLuint _framebuffer = Bound(GL_DRAW_FRAMEBUFFER_BINDING), _program = Bound(GL_CURRENT_PROGRAM),
         _vertexArray = Bound(GL_VERTEX_ARRAY_BINDING), _buffer = Bound(GL_ARRAY_BUFFER_BINDING),
         _texture = Bound(GL_TEXTURE_BINDING_2D);
};

// Adding 127 before the division rounds to the nearest value: 150 at alpha 200 gives 30127 / 255 =
// 118, where 30000 / 255 would give 117. With premultiplied alpha, linear filtering does not bleed
// the colour of clear texels into their neighbours.
std::vector<uint8_t> Premultiplied(std::vector<uint8_t> pixels) {
  for (size_t i = 0; i < pixels.size(); i += 4) {
    for (size_t channel = i; channel < i + 3; ++channel)
      pixels[channel] = (pixels[channel] * pixels[i + 3] + 127) / 255;
  }
  return pixels;
}

}  // namespace

std::array<uint8_t, 4> ToBytes(Color color) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int bitmapWidth, int bitmapHeight, Color fill)
    : width(bitmapWidth), height(bitmapHeight), pixels(size_t{4} * width * height) {
  const auto bytes = ToBytes(fill);
  for (size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], bytes.data(), 4);
}

Color Bitmap::At(int x, int y) const {
  // x must lie within the row, since at() checks only the whole index: in a bitmap 4 wide and 2
  // high, (4, 0) is the pixel (0, 1).
  const uint8_t* pixel = &pixels.at(size_t{4} * (y * width + x));
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::Set(int x, int y, Color color) {
  std::ranges::copy(ToBytes(color), &pixels.at(size_t{4} * (y * width + x)));
}

Texture::Texture(Bitmap bitmap) : _width(bitmap.width), _height(bitmap.height), _bitmap(std::move(bitmap)) {}

Texture::Texture(int width, int height, Painter painter, Repaint repaint)
    : _width(width), _height(height), _painter(std::move(painter)), _repaint(repaint) {}

unsigned Texture::Handle() {
  const bool outdated = _repaint == Repaint::EveryFrame && _paintedFrame != Time().FrameCount();
  if (_texture && !outdated) return _texture.Name();

  const SavedGlState saved;
  // Read before Upload, which sets _texture.
  const bool uploaded = !_texture;
  if (uploaded) Upload();
  const bool painted = _painter && _painter(_texture.Name());
  // Noted even when the painter changed nothing, so that it is asked at most once a frame.
  _paintedFrame = Time().FrameCount();
  if (uploaded || painted) _changedFrame = _paintedFrame;
  return _texture.Name();
}

bool Texture::ChangedThisFrame() const { return _changedFrame == Time().FrameCount(); }

void Texture::Upload() {
  _texture = GlObject(GlObject::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  const std::vector<uint8_t> texels = Premultiplied(_bitmap.pixels);
  // A texture with a painter has an empty bitmap, and null then allocates the storage without
  // filling it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.empty() ? nullptr : texels.data());
  // There are no mipmaps, and with the default minifying filter, which needs them, the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace kesto
