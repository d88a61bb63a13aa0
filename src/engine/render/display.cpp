#include "engine/render/display.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <stb_image_write.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/runtime/application.h"
#include "engine/runtime/container.h"
#include "engine/runtime/device.h"
#include "engine/storage/files.h"

namespace kesto {
namespace {

// Width over height: from a very tall phone to a tablet.
constexpr float kNarrowestAspect = 0.4f, kWidestAspect = 0.75f;
// What a window that is too wide is cut down to.
constexpr float kPhoneAspect = 9.f / 16;
constexpr Color kBarColor = Color::Hex(0x1B2233);

}  // namespace

Display::Display() {
  FitArea({App().Config().width, App().Config().height});
  if (App().Config().headless) return;

  Open();
  App().During(Phase::Input).Add(this, &Display::PumpEvents);
  App().During(Phase::Draw).Add(this, &Display::Draw);
}

Display::~Display() = default;

Vec2 Display::WindowToScreen(Vec2 windowPoint) const { return windowPoint - Vec2(_areaCorner); }

glm::ivec2 Display::PictureSize(int width, int height) const {
  const Vec2 asked(width, height), room = Size() / asked;
  return glm::max(glm::round(asked * std::min({1.f, room.x, room.y})), 1.f);
}

void Display::Open() {
  _window = std::make_unique<Window>(ThisDevice().productName, _windowSize, App().Config().headless);
  _renderer = std::make_unique<Renderer>();
  FitArea(_window->Size());
}

void Display::FitArea(glm::ivec2 windowSize) {
  _areaSize = _windowSize = glm::max(windowSize, 1);
  const Vec2 size = _windowSize;
  if (size.x > size.y * kWidestAspect) _areaSize.x = static_cast<int>(std::ceil(size.y * kPhoneAspect));
  if (size.x < size.y * kNarrowestAspect) _areaSize.y = static_cast<int>(size.x / kNarrowestAspect);
  _areaCorner = (_windowSize - _areaSize) / 2;
}

void Display::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Handle(event);
    EventReceived.Raise(event);
  }
}

void Display::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) App().Quit();
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return FitArea({event.window.data1, event.window.data2});
    case SDL_WINDOWEVENT_MINIMIZED:
      return App().SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return App().SetPaused(false);
  }
}

void Display::Compose() {
  if (!_window) Open();
  const Camera* camera = Camera::Main();
  const GLuint picture =
      _renderer->DrawForScreen(camera ? camera->Look() : View{.size = _areaSize, .background = kBarColor});

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (_areaSize != _windowSize) {
    glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  const glm::ivec2 low = GlCorner(), high = low + _areaSize;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
  glBlitFramebuffer(0, 0, _areaSize.x, _areaSize.y, low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glFlush();  // So that the copy is made while the overlay is being laid out.

  glViewport(low.x, low.y, _areaSize.x, _areaSize.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawOverlay.Raise();
  glDisable(GL_SCISSOR_TEST);
}

glm::ivec2 Display::GlCorner() const { return {_areaCorner.x, _windowSize.y - _areaSize.y - _areaCorner.y}; }

void Display::Draw() {
  Compose();
  glFinish();  // An invisible window's swap does not wait, and unfinished frames pile up in memory.
  if (!App().Config().headless) _window->Present();
}

Bitmap Display::Capture() {
  Compose();
  Bitmap bitmap(_areaSize.x, _areaSize.y, kBlack);
  auto& pixels = bitmap.pixels;
  glReadPixels(GlCorner().x, GlCorner().y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  const int stride = bitmap.width * 4;
  for (int y = 0; y < bitmap.height / 2; ++y) {
    const auto row = pixels.begin() + y * stride;
    std::swap_ranges(row, row + stride, pixels.end() - (y + 1) * stride);
  }
  for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
  return bitmap;
}

void Display::SaveScreenshot(const std::filesystem::path& file) {
  const Bitmap bitmap = Capture();
  std::string png;
  const auto append = [](void* out, void* bytes, int count) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
  };
  stbi_write_png_to_func(append, &png, bitmap.width, bitmap.height, 4, bitmap.pixels.data(),
                         bitmap.width * 4);
  WriteFileAtomically(std::filesystem::absolute(file), png);
}

Display& Screen() { return SystemOfRun<Display>(); }

}  // namespace kesto
