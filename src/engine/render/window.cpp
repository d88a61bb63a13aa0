#include "engine/render/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/render/gl_object.h"

namespace kesto {

Window::Window(const std::string& title, glm::ivec2 size, bool offScreen) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Require(SDL_VideoInit(offScreen ? "offscreen" : nullptr) == 0, "Cannot open the display");
  // SDL falls back on its invisible driver, and a game that nobody can see or close is no use.
  if (!offScreen && !SDL_getenv("SDL_VIDEODRIVER") &&
      SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
    SDL_SetError("there is no desktop; --headless runs without one");
    Require(false, "Cannot open the display");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  Require(_window, "Cannot open a window with OpenGL ES 3");
  _context = SDL_GL_CreateContext(_window);
  Require(_context, "Cannot create an OpenGL ES 3 context");
  SDL_GL_SetSwapInterval(0);  // The application paces its frames itself.
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

void Window::Require(bool succeeded, const char* what) {
  if (succeeded) return;
  const std::string message = fmt::format("{}: {}", what, SDL_GetError());
  Close();
  throw FatalError(message);
}

void Window::Close() {
  GlObject::ForgetAll();
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_VideoQuit();
}

}  // namespace kesto

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded: once it is gone, the leak checker takes what its globals held for leaks.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif
