#pragma once

#include <filesystem>

#include "engine/base/listener_list.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"

union SDL_Event;

namespace kesto {

// The window, or with --headless an off-screen surface, and its GL context. The context is made only when
// something is to be drawn, so a headless run that takes no screenshot never has one. Main thread only.
class Display : public Referable {
 public:
  Display();
  ~Display() override;

  // The portrait area that the game is drawn in, in pixels. Screen positions count from its top left,
  // with y down. A window of another shape shows bars around it.
  Vec2 Size() const;
  // From the window's coordinates, as in SDL's mouse events, to screen pixels.
  Vec2 WindowToScreen(Vec2 windowPoint) const;

  // Every event of the window, in the input phase.
  ListenerList<const SDL_Event&> EventReceived;
  // Raised after the 3D picture, with the context current and the viewport set to the portrait area.
  ListenerList<> DrawOverlay;
  // Raised before the context goes, for whoever holds GL objects.
  ListenerList<> ContextClosing;

  // Draws the scene as it stands. Each throws FatalError when there is no GL context to be had.
  Bitmap Capture();
  void SaveScreenshot(const std::filesystem::path& file);
};

// The running application's display.
Display& Screen();

}  // namespace kesto
