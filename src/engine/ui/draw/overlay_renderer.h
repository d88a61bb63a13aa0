#pragma once

#include "engine/render/gl_object.h"
#include "engine/ui/draw/draw_queue.h"

namespace kesto::ui {

// Draws the canvases over the 3D picture whenever the display draws.
class OverlayRenderer : public Referable {
 public:
  OverlayRenderer();

 private:
  void Draw();
  void Collect();
  void CreateGlObjects();
  void Submit();

  DrawQueue _queue;
  GlObject _flatProgram, _texturedProgram, _vertexArray, _vertexBuffer, _indexBuffer;
};

}  // namespace kesto::ui
