#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/listener_list.h"
#include "engine/base/math.h"
#include "engine/render/coverage.h"
#include "engine/render/texture.h"

union SDL_Event;

namespace kesto {

class Renderer;
class Window;

// The window, or with --headless an off-screen surface, and its GL context. The context is made only when
// something is to be drawn, so a headless run that takes no screenshot never has one. Main thread only.
class Display : public Referable {
 public:
  // Opens the window unless the run is headless. Throws FatalError when that fails.
  Display();
  ~Display() override;

  // The portrait area that the game is drawn in, in pixels. Screen positions count from its top left,
  // with y down. A window of another shape shows bars around it.
  Vec2 Size() const { return _areaSize; }
  // From the window's coordinates, as in SDL's mouse events, to screen pixels.
  Vec2 WindowToScreen(Vec2 windowPoint) const;

  // The size at which to draw a picture: as asked, or shrunk in proportion to fit the screen.
  glm::ivec2 PictureSize(int width, int height) const;

  // Every event of the window, in the input phase.
  ListenerList<const SDL_Event&> EventReceived;
  // Raised while drawing, after the 3D picture's changes are under way: what is drawn over the picture says
  // here, with Invalidate, where it differs from what it drew the last time.
  ListenerList<> PreparingOverlay;
  // Raised after the 3D picture, when anything is to be drawn anew, with the context current and the
  // viewport set to the portrait area, whose corner is not at 0, 0 when there are bars. The target is not
  // multisampled and has no depth or stencil. Depth test, culling and scissor are off; blending is on, for
  // premultiplied alpha. Only the Redrawing boxes hold the picture alone; outside them the last frame stays.
  ListenerList<> DrawOverlay;

  // Has the next drawing paint a box of screen pixels anew, or everything.
  void Invalidate(Vec2 min, Vec2 max);
  void InvalidateAll();
  // While the overlay is prepared: says that it will hide the 3D picture in this box of screen pixels.
  void Cover(Vec2 min, Vec2 max);
  // While DrawOverlay is raised, the boxes being drawn anew, in screen pixels from the top left.
  const std::vector<PixelBox>& Redrawing() const { return _redrawing; }

  // These draw the scene as it stands, each throws FatalError when there is no GL context to be had. Draw
  // returns when the picture is finished, and shows it; where nothing changed, it does neither.
  void Draw();
  Bitmap Capture();
  // Also throws std::system_error, when the file cannot be written.
  void SaveScreenshot(const std::filesystem::path& file);

  // Only while drawing.
  Renderer& SceneRenderer() { return *_renderer; }

 private:
  void Open();
  void FitArea(glm::ivec2 windowSize);
  void PumpEvents();
  void Handle(const SDL_Event& event);
  void Compose();
  void CopyPicture();
  glm::ivec2 GlCorner() const;
  // Turns a box of the area's pixels upside down, between GL's rows and the screen's.
  PixelBox FromTop(const PixelBox& box) const;

  glm::ivec2 _windowSize{0}, _areaCorner{0}, _areaSize{0};
  // What differs from the window's picture, in the area's clip space; and whether the bars do too.
  std::vector<PictureArea> _changed;
  bool _everything = true;
  std::vector<PixelBox> _redrawing, _covered;
  unsigned _picture = 0;  // The framebuffer of the 3D picture.
  // Drawn, and not yet shown, in the window's pixels from its lower left.
  std::vector<PixelBox> _unshown;
  std::unique_ptr<Window> _window;
  std::unique_ptr<Renderer> _renderer;
};

// The running application's display, created on first use.
Display& Screen();

}  // namespace kesto
