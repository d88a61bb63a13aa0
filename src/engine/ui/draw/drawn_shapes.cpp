/*
 * Finds the parts of the screen that have to be drawn again when one frame's overlay triangles
 * give way to the next frame's. Differences pairs the pieces of both frames by owner, PieceOf
 * decides whether a pair looks the same, and Bounds turns each changed or unpaired piece into the
 * box it can touch. What an unchanged opaque piece hides is then cut from the boxes below it. Both
 * frames are only read, but PieceOf and the lists refer into them, so neither may change
 * meanwhile.
 */
#include "engine/ui/draw/drawn_shapes.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <unordered_map>

namespace kesto::ui {
namespace {

using Vertex = DrawnShapes::Vertex;
// Four floats of position and uv, and four colour bytes that fill the fifth. Padding would hold
// arbitrary bytes and make equal vertices compare as different.
static_assert(sizeof(Vertex) == 5 * sizeof(float), "vertices are compared byte by byte");

// One piece of a frame, with the ends that the frame's next piece sets.
class PieceOf {
 public:
  PieceOf(const DrawnShapes& shapes, size_t index)
      : _shapes(shapes),
        _piece(shapes.pieces[index]),
        _endVertex(shapes.EndVertex(index)),
        _endIndex(shapes.EndIndex(index)) {}

  bool LooksLike(const PieceOf& other) const {
    if (_piece.clip != other._piece.clip || VertexCount() != other.VertexCount() ||
        IndexCount() != other.IndexCount())
      return false;
    if (VertexCount() > 0 && std::memcmp(_shapes.vertices.data() + _piece.firstVertex,
                                         other._shapes.vertices.data() + other._piece.firstVertex,
                                         VertexCount() * sizeof(Vertex)) != 0)
      return false;
    // Indices count from the start of the frame's vertices, so they are compared relative to each
    // piece's first: 103 in a piece that starts at 100 matches 43 in one that starts at 40.
    for (size_t i = 0; i < IndexCount(); ++i) {
      if (_shapes.indices[_piece.firstIndex + i] - _piece.firstVertex !=
          other._shapes.indices[other._piece.firstIndex + i] - other._piece.firstVertex)
        return false;
    }
    const std::vector<Look> looks = Looks();
    // A picture can get new contents under the same pointer, so equal looks are not enough. The
    // comparison itself leaves the flag out, which is why it is tested apart.
    return !std::ranges::any_of(looks, &Look::freshPicture) && looks == other.Looks();
  }

 private:
  // How a run of its triangles is shaded.
  struct Look {
    DrawnShapes::Batch::Source source;
    const Texture* picture;
    size_t firstIndex;  // From the piece's first.
    bool freshPicture;

    bool operator==(const Look& other) const {
      return source == other.source && picture == other.picture && firstIndex == other.firstIndex;
    }
  };

  size_t VertexCount() const { return _endVertex - _piece.firstVertex; }
  size_t IndexCount() const { return _endIndex - _piece.firstIndex; }

  // The piece may go on with the batch that was open when it began.
  std::vector<Look> Looks() const {
    std::vector<Look> looks;
    const auto& batches = _shapes.batches;
    for (size_t i = _piece.firstBatch > 0 ? _piece.firstBatch - 1 : 0; i < batches.size(); ++i) {
      const auto& batch = batches[i];
      const size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : _shapes.indices.size();
      if (batch.firstIndex >= _endIndex) break;
      // The batch before the piece's first one counts only if it runs on past the piece's first
      // index.
      if (end <= _piece.firstIndex) continue;
      // A batch that began earlier is cut to the piece: one from index 90 in a piece from 120
      // starts at 0. What was batched before the piece then makes no difference.
      looks.push_back({batch.source, batch.picture.get(),
                       std::max(batch.firstIndex, _piece.firstIndex) - _piece.firstIndex,
                       batch.picture && batch.picture->ChangedThisFrame()});
    }
    return looks;
  }

  const DrawnShapes& _shapes;
  const DrawnShapes::Piece& _piece;
  size_t _endVertex, _endIndex;
};

}  // namespace

PixelBox DrawnShapes::Bounds(size_t piece) const {
  // Inside out, so that the first vertex sets both corners. Without vertices it stays so, and the
  // result is empty.
  Box box{Vec2(1e30f), Vec2(-1e30f)};
  for (size_t i = pieces[piece].firstVertex; i < EndVertex(piece); ++i) {
    box.min = glm::min(box.min, vertices[i].position);
    box.max = glm::max(box.max, vertices[i].position);
  }
  const Box& clip = pieces[piece].clip;
  // Rounded outwards, with a pixel to spare around the triangles but not around the clip: vertices
  // from 10.3 to 20.6 give 9 to 22, unless the clip ends sooner.
  const Box reach{glm::max(glm::floor(box.min) - 1.f, glm::floor(clip.min)),
                  glm::min(glm::ceil(box.max) + 1.f, glm::ceil(clip.max))};
  return reach.IsEmpty() ? PixelBox{} : PixelBox{reach.min, reach.max};
}

// Pieces are paired by owner, in order, so that what lies under a pixel outside every box is drawn by the
// same pieces in the same order in both frames. A piece that is the same in both hides the changes under it.
std::vector<PixelBox> Differences(const DrawnShapes& before, const DrawnShapes& after) {
  struct Change {
    const DrawnShapes& shapes;
    size_t piece;
  };
  struct Cover {
    // The same piece has its own index in each frame, and each is needed to tell what lies under
    // it there.
    size_t piece, twin;
    PixelBox box;
  };
  std::vector<Change> changes;
  std::vector<Cover> covers;

  std::unordered_map<const void*, size_t> earlier;
  // Goes backwards so that an owner with several pieces is entered with its first.
  for (size_t i = before.pieces.size(); i-- > 0;) earlier[before.pieces[i].owner] = i;
  std::vector<bool> paired(before.pieces.size());
  size_t nextUnpaired = 0;
  for (size_t i = 0; i < after.pieces.size(); ++i) {
    const auto found = earlier.find(after.pieces[i].owner);
    // Pairs may not cross. With A B C before and B A C after, B takes index 1, so A at 0 comes too
    // late and counts as changed in both frames, while C still pairs.
    if (found == earlier.end() || found->second < nextUnpaired) {
      changes.push_back({after, i});
      continue;
    }
    const size_t twin = found->second;
    paired[twin] = true;
    nextUnpaired = twin + 1;
    if (!PieceOf(after, i).LooksLike(PieceOf(before, twin))) {
      // Both are listed, as the old place has to be cleared and the new one drawn.
      changes.push_back({after, i});
      changes.push_back({before, twin});
    } else if (const PixelBox& opaque = after.pieces[i].opaque; !opaque.IsEmpty()) {
      covers.push_back({i, twin, opaque});
    }
  }
  for (size_t i = 0; i < before.pieces.size(); ++i) {
    if (!paired[i]) changes.push_back({before, i});
  }

  std::vector<PixelBox> boxes, over;
  for (const auto& [shapes, piece] : changes) {
    over.clear();
    for (const Cover& cover : covers) {
      // Only a cover drawn after the changed piece hides it, judged by the indices of the frame
      // that the change is from.
      if ((&shapes == &after ? cover.piece : cover.twin) > piece) over.push_back(cover.box);
    }
    std::ranges::copy(Subtract(shapes.Bounds(piece), over), std::back_inserter(boxes));
  }
  return boxes;
}

}  // namespace kesto::ui
