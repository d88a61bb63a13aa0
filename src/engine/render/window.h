#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/coverage.h"

struct SDL_Window;

namespace kesto {

// An SDL window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
 public:
  // An off-screen window needs no desktop. Throws FatalError.
  Window(const std::string& title, glm::ivec2 size, bool offScreen);
  Window(const Window&) = delete;
  ~Window();

  glm::ivec2 Size() const;
  // Whether the default framebuffer still holds its picture once that is shown, so that a frame need
  // draw only what changed.
  bool KeepsPicture() const { return _keepsPicture; }
  // Shows the picture, or where it keeps it, these boxes of it, in pixels from the lower left.
  void Present(const std::vector<PixelBox>& changed);

 private:
  struct PartialCopy;

  void Require(bool succeeded, const char* what);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _keepsPicture = false;
  std::unique_ptr<PartialCopy> _partialCopy;
};

}  // namespace kesto
