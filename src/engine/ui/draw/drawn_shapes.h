#pragma once

#include <array>
#include <vector>

#include "engine/render/coverage.h"
#include "engine/render/texture.h"
#include "engine/ui/geometry.h"

namespace kesto::ui {

// A frame's triangles, in the order in which they are drawn.
struct DrawnShapes {
  struct Vertex {
    Vec2 position, uv;             // In screen pixels, y down; in the texture.
    std::array<uint8_t, 4> color;  // Premultiplied.
  };
  struct Batch {
    enum class Source { Flat, Atlas, Picture };
    Source source;
    TexturePtr picture;
    Box clip;
    size_t firstIndex;
  };
  // What one object drew: its vertices and indices run up to the next piece's.
  struct Piece {
    const void* owner;
    Box clip;
    uint32_t firstVertex;
    size_t firstIndex, firstBatch;
    // Screen pixels, y down, in which it hides whatever was drawn before it.
    PixelBox opaque;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<Piece> pieces;

  size_t EndVertex(size_t piece) const {
    return piece + 1 < pieces.size() ? pieces[piece + 1].firstVertex : vertices.size();
  }
  size_t EndIndex(size_t piece) const {
    return piece + 1 < pieces.size() ? pieces[piece + 1].firstIndex : indices.size();
  }
  // The screen pixels, y down, that a piece's triangles can reach.
  PixelBox Bounds(size_t piece) const;
};

// Boxes of screen pixels, y down, outside which two frames' shapes give the same picture. A picture that
// changed in this frame counts as a change wherever it is shown, but where it is hidden.
std::vector<PixelBox> Differences(const DrawnShapes& before, const DrawnShapes& after);

}  // namespace kesto::ui
