#pragma once

#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace kesto {

// An SDL window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
 public:
  // An off-screen window needs no desktop. Throws FatalError.
  Window(const std::string& title, glm::ivec2 size, bool offScreen);
  Window(const Window&) = delete;
  ~Window() { Close(); }

  glm::ivec2 Size() const;
  void Present();

 private:
  void Require(bool succeeded, const char* what);
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace kesto
