#pragma once

#include "engine/render/coverage.h"
#include "engine/render/gl_object.h"
#include "engine/ui/draw/draw_queue.h"
#include "engine/ui/look_record.h"

namespace kesto::ui {

// Draws the canvases over the 3D picture whenever the display draws, where they or the picture changed.
// Where a large opaque piece hides what lies under it, that is not drawn. While every object is placed and
// looks as in the last frame, and no picture that it shows changed, the last frame's triangles serve again.
class OverlayRenderer : public Referable {
 public:
  OverlayRenderer();

 private:
  struct Cover {
    size_t piece;
    PixelBox box;  // In screen pixels from the top left.
  };

  struct Visited {
    SceneObject* object;
    Placement placement;
  };

  void Prepare();
  void Draw();
  // Answers whether anything that is drawn can differ from the last frame's.
  bool Visit();
  bool ShowsFreshPicture() const;
  void Collect();
  void FindCovers();
  void CreateGlObjects();
  void Upload();
  void DrawUncovered(const PixelBox& box, size_t covers);
  // The pieces from this one on, where they reach into the box.
  void DrawPieces(size_t firstPiece, const PixelBox& box);
  void DrawIndices(size_t from, size_t to, const Box& area);

  std::vector<Visited> _visited;
  LookRecord _looks, _lastLooks;  // This frame's and the last gathered frame's; empty when unknown.
  DrawQueue _queue;
  DrawnShapes _shown;               // Before the last gathering, as the screen showed it.
  std::vector<unsigned> _textures;  // Of the queue's batches.
  std::vector<PixelBox> _bounds;    // Of the queue's pieces.
  std::vector<Cover> _covers;       // Bottom to top.
  std::vector<PixelBox> _hidden;    // Where the pieces hide the 3D picture.
  bool _uploaded = false;           // Whether the GL buffers hold the queue.
  GlObject _flatProgram, _texturedProgram, _vertexArray, _vertexBuffer, _indexBuffer;
};

}  // namespace kesto::ui
