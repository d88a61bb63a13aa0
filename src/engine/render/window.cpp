#include "engine/render/window.h"

#include <cstdlib>
#include <type_traits>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/render/gl_object.h"

namespace kesto {

// An X window drawn through GLX can be shown a box at a time, from a back buffer that showing leaves as
// it was. The functions are looked up at run time, so that nothing links to GLX.
struct Window::PartialCopy {
  using Display = void;
  using Drawable = unsigned long;
  static constexpr int kScreen = 0x800C;

  Display* display = nullptr;
  Drawable drawable = 0;
  void (*copy)(Display*, Drawable, int x, int y, int width, int height) = nullptr;

  static std::unique_ptr<PartialCopy> Find() {
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0) return nullptr;
    const auto find = [](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_GL_GetProcAddress(name));
      return function != nullptr;
    };
    Display* (*currentDisplay)() = nullptr;
    Drawable (*currentDrawable)() = nullptr;
    void* (*currentContext)() = nullptr;
    int (*queryContext)(Display*, void*, int, int*) = nullptr;
    const char* (*extensions)(Display*, int) = nullptr;
    auto found = std::make_unique<PartialCopy>();
    if (!find(currentDisplay, "glXGetCurrentDisplay") || !find(currentDrawable, "glXGetCurrentDrawable") ||
        !find(currentContext, "glXGetCurrentContext") || !find(queryContext, "glXQueryContext") ||
        !find(extensions, "glXQueryExtensionsString") || !find(found->copy, "glXCopySubBufferMESA"))
      return nullptr;
    found->display = currentDisplay();
    found->drawable = currentDrawable();
    int screen = 0;
    if (!found->display || !found->drawable ||
        queryContext(found->display, currentContext(), kScreen, &screen))
      return nullptr;
    const char* names = extensions(found->display, screen);
    if (!names || !SDL_strstr(names, "GLX_MESA_copy_sub_buffer")) return nullptr;
    return found;
  }
};

Window::Window(const std::string& title, glm::ivec2 size, bool offScreen) {
  // Software GL starts a thread for every core and wakes them all at each flush, though a few draw a picture
  // of this size in time; the rest only compete with the game and its neighbours. Set before it loads.
  setenv("LP_NUM_THREADS", "6", 0);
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
  _partialCopy = PartialCopy::Find();
  // The invisible driver draws into a single buffer, which showing leaves alone.
  _keepsPicture = _partialCopy || SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
}

Window::~Window() { Close(); }

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

void Window::Present(const std::vector<PixelBox>& changed) {
  if (!_partialCopy) return SDL_GL_SwapWindow(_window);
  for (const auto& [low, high] : changed)
    _partialCopy->copy(_partialCopy->display, _partialCopy->drawable, low.x, low.y, high.x - low.x,
                       high.y - low.y);
}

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
