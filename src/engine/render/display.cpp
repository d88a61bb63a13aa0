/*
 * Composes each frame in a portrait area of the window, redrawing what changed and leaving the
 * rest. Draw and Capture both go through Compose, which lets the overlay announce its changes, has
 * the 3D picture drawn where it shows, copies the changed parts and then raises DrawOverlay. Boxes
 * that are drawn wait in _unshown until the next Draw, however many captures come between. Boxes
 * count rows from the top for the screen and from the bottom for GL, and FromTop turns one into
 * the other.
 */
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
// Past this many boxes waiting to be shown, the whole window is shown instead.
constexpr size_t kMostUnshown = 16;

}  // namespace

Display::Display() {
  // Gives the screen a size before there is a window, and in a headless run until the first
  // Compose opens one.
  FitArea({App().Config().width, App().Config().height});
  if (App().Config().headless) return;

  Open();
  App().During(Phase::Input).Add(this, &Display::PumpEvents);
  App().During(Phase::Draw).Add(this, &Display::Draw);
}

Display::~Display() = default;

Vec2 Display::WindowToScreen(Vec2 windowPoint) const { return windowPoint - Vec2(_areaCorner); }

glm::ivec2 Display::PictureSize(int width, int height) const {
  // Asking for 800 by 400 on a screen of 400 by 800 gives factors of 0.5 and 2; the smallest, 0.5,
  // makes it 400 by 200.
  const Vec2 asked(width, height), room = Size() / asked;
  return glm::max(glm::round(asked * std::min({1.f, room.x, room.y})), 1.f);
}

void Display::Open() {
  _window = std::make_unique<Window>(ThisDevice().productName, _windowSize, App().Config().headless);
  _renderer = std::make_unique<Renderer>();
  FitArea(_window->Size());
}

void Display::FitArea(glm::ivec2 windowSize) {
  InvalidateAll();
  _areaSize = _windowSize = glm::max(windowSize, 1);
  const Vec2 size = _windowSize;
  // A window of 1600 by 900 is too wide, so the area becomes 507 by 900 with its corner at x =
  // 546.
  if (size.x > size.y * kWidestAspect) _areaSize.x = static_cast<int>(std::ceil(size.y * kPhoneAspect));
  if (size.x < size.y * kNarrowestAspect) _areaSize.y = static_cast<int>(size.x / kNarrowestAspect);
  _areaCorner = (_windowSize - _areaSize) / 2;
}

void Display::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Comes before the listeners, so that they find the area already fitted to a new window size.
    Handle(event);
    EventReceived.Raise(event);
  }
}

void Display::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) App().Quit();
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      return InvalidateAll();
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return FitArea({event.window.data1, event.window.data2});
    case SDL_WINDOWEVENT_MINIMIZED:
      return App().SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return App().SetPaused(false);
  }
}

void Display::Invalidate(Vec2 min, Vec2 max) {
  const Vec2 size = _areaSize, low = glm::max(min / size, 0.f), high = glm::min(max / size, 1.f);
  if (low.x >= high.x || low.y >= high.y) return;
  // Turns y over, as clip space counts upwards: in an area of 400 by 800, the box from 0, 0 to
  // 100, 200 becomes x from -1 to -0.5 and y from 0.5 to 1.
  MergeArea(_changed, {{low.x * 2 - 1, 1 - high.y * 2}, {high.x * 2 - 1, 1 - low.y * 2}});
}

void Display::InvalidateAll() { _everything = true; }

void Display::Cover(Vec2 min, Vec2 max) {
  // Rounds inward, unlike PixelsOf, as a pixel that is covered in part still shows the picture
  // beneath.
  const PixelBox box{glm::ceil(min), glm::floor(max)};
  if (!box.IsEmpty()) _covered.push_back(box);
}

// The overlay comes first, as where it hides the 3D picture, that need not be drawn.
void Display::Compose() {
  if (!_window) Open();
  _renderer->BeginFrame();
  _covered.clear();
  PreparingOverlay.Raise();
  const PixelBox whole{glm::ivec2(0), _areaSize};
  // When the overlay hides the whole area, the scene is not drawn at all.
  if (!Subtract(whole, _covered).empty()) {
    const Camera* camera = Camera::Main();
    const auto [picture, redrawn] =
        _renderer->DrawForScreen(camera ? camera->Look() : View{.size = _areaSize, .background = kBarColor},
                                 GlCorner() != glm::ivec2(0));
    _picture = picture;
    for (const PictureArea& area : redrawn) {
      // Changes of the picture join the overlay's own in _changed, so that the overlay is drawn
      // again over each part that is copied.
      for (const PixelBox& part : Subtract(FromTop(PixelsOf(area, _areaSize)), _covered))
        Invalidate(part.low, part.high);
    }
  }
  // A window whose picture is gone once it is shown is drawn whole, or not at all.
  _everything |= !_changed.empty() && !_window->KeepsPicture();
  if (_everything) _changed = {PictureArea::Whole()};
  if (_changed.empty()) return;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  _renderer->FitThreadsTo(ShareOf(_changed));
  if (_everything) {
    if (_areaSize != _windowSize) {
      glClearColor(kBarColor.r, kBarColor.g, kBarColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    // The bars were painted too, so the whole window has to be shown and not just the area.
    _unshown = {{glm::ivec2(0), _windowSize}};
  }
  CopyPicture();
  if (_unshown.size() > kMostUnshown) _unshown = {{glm::ivec2(0), _windowSize}};

  const glm::ivec2 corner = GlCorner();
  glViewport(corner.x, corner.y, _areaSize.x, _areaSize.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawOverlay.Raise();
  // A scissor box left on by a listener would also clip the clears and copies of the next frame.
  glDisable(GL_SCISSOR_TEST);
  _changed.clear();
  _redrawing.clear();
  _everything = false;
}

// The changed parts of the 3D picture go to the window, where the overlay is drawn over them, but for
// what the overlay covers.
void Display::CopyPicture() {
  const glm::ivec2 corner = GlCorner();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture);
  for (const PictureArea& area : _changed) {
    // Whole pixels of areas that touch may overlap by a row, which must not be drawn twice.
    for (const PixelBox& part : Subtract(FromTop(PixelsOf(area, _areaSize)), _redrawing)) {
      // Subtract returned a list of its own, so _redrawing can grow here, and the next area is cut
      // by what this one added.
      _redrawing.push_back(part);
      const auto [low, high] = FromTop(part);
      // When everything is drawn, Compose has already put the whole window in _unshown.
      if (!_everything) _unshown.push_back({corner + low, corner + high});
    }
  }
  for (const PixelBox& box : _redrawing) {
    // A covered box still counts as being redrawn for the overlay; it is just not copied, since
    // the overlay will hide it.
    for (const PixelBox& part : Subtract(box, _covered)) {
      const auto [low, high] = FromTop(part);
      glBlitFramebuffer(low.x, low.y, high.x, high.y, corner.x + low.x, corner.y + low.y, corner.x + high.x,
                        corner.y + high.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

PixelBox Display::FromTop(const PixelBox& box) const {
  return {{box.low.x, _areaSize.y - box.high.y}, {box.high.x, _areaSize.y - box.low.y}};
}

// The bars may differ by a row: when the heights differ by 101, 50 rows lie above the area and 51
// below, and this counts those below.
glm::ivec2 Display::GlCorner() const { return {_areaCorner.x, _windowSize.y - _areaSize.y - _areaCorner.y}; }

void Display::Draw() {
  Compose();
  // May hold boxes even if this Compose drew nothing, from a Capture since the last Draw.
  if (_unshown.empty()) return;
  glFinish();  // An invisible window's swap does not wait, and unfinished frames pile up in memory.
  if (!App().Config().headless) _window->Present(_unshown);
  _unshown.clear();
}

Bitmap Display::Capture() {
  // Reading back needs a complete picture, and such a window has lost its own once shown. Without
  // a window yet, everything is due to be drawn anyway.
  if (_window && !_window->KeepsPicture()) InvalidateAll();
  Compose();
  Bitmap bitmap(_areaSize.x, _areaSize.y, kBlack);
  auto& pixels = bitmap.pixels;
  glReadPixels(GlCorner().x, GlCorner().y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  const int stride = bitmap.width * 4;
  for (int y = 0; y < bitmap.height / 2; ++y) {
    const auto row = pixels.begin() + y * stride;
    // GL gives the bottom row first, so rows trade places from the ends inward. Of 5 rows, 0 and 4
    // swap, then 1 and 3, and row 2 stays.
    std::swap_ranges(row, row + stride, pixels.end() - (y + 1) * stride);
  }
  // Blending leaves its own alpha in the window, which would make parts of the saved image
  // see-through.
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
