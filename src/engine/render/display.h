#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/listener_list.h"
#include "engine/base/math.h"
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
  // Raised after the 3D picture, with the context current and the viewport set to the portrait area, whose
  // corner is not at 0, 0 when there are bars. The target is not multisampled and has no depth or stencil.
  // Depth test, culling and scissor are off; blending is on, for premultiplied alpha.
  ListenerList<> DrawOverlay;

  // These draw the scene as it stands. Each throws FatalError when there is no GL context to be had.
  // Draw returns when the picture is finished.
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
  glm::ivec2 GlCorner() const;

  glm::ivec2 _windowSize{0}, _areaCorner{0}, _areaSize{0};
  std::unique_ptr<Window> _window;
  std::unique_ptr<Renderer> _renderer;
};

// The running application's display, created on first use.
Display& Screen();

}  // namespace kesto
