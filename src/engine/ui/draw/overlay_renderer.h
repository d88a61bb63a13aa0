#pragma once

#include "engine/render/coverage.h"
#include "engine/render/gl_object.h"
#include "engine/ui/draw/draw_queue.h"

namespace kesto::ui {

// Draws the canvases over the 3D picture whenever the display draws, where they or the picture changed.
// Where a large opaque piece hides what lies under it, that is not drawn.
class OverlayRenderer : public Referable {
 public:
  OverlayRenderer();

 private:
  struct Cover {
    size_t piece;
    PixelBox box;  // In screen pixels from the top left.
  };

  void Prepare();
  void Draw();
  void Collect();
  void CreateGlObjects();
  void Upload();
  void DrawUncovered(const PixelBox& box, size_t covers);
  // The pieces from this one on, where they reach into the box.
  void DrawPieces(size_t firstPiece, const PixelBox& box);
  void DrawIndices(size_t from, size_t to, const Box& area);

  DrawQueue _queue;
  DrawnShapes _shown;               // The last frame's, as the screen still shows it.
  std::vector<unsigned> _textures;  // Of the queue's batches.
  std::vector<PixelBox> _bounds;    // Of the queue's pieces.
  std::vector<Cover> _covers;       // Bottom to top.
  GlObject _flatProgram, _texturedProgram, _vertexArray, _vertexBuffer, _indexBuffer;
};

}  // namespace kesto::ui
