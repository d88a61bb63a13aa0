/*
 * Draws the user interface over the 3D picture in two steps that the display calls. Prepare checks
 * whether anything can look different, gathers the widgets' triangles again if so, and tells the
 * display which boxes changed and which are covered. Draw then paints the queue into the boxes
 * that the display is redrawing. It relies on the textures, bounds and covers that Prepare left,
 * which match the queue by index and so have to be renewed together with it.
 */
#include "engine/ui/draw/overlay_renderer.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/display.h"
#include "engine/ui/tree.h"

namespace kesto::ui {
namespace {

// Pixels count from the top left with y down, while clip space has y up: (0, 0) becomes (-1, 1),
// and the far corner (1, -1).
constexpr std::string_view kVertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
  uv = vertexUv;
  color = vertexColor;
  gl_Position = vec4((position / screenSize - 0.5) * vec2(2.0, -2.0), 0.0, 1.0);
})";

constexpr std::string_view kFlatShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

// Both factors are premultiplied, so their product is too, and a glyph's coverage fades colour and
// alpha alike.
constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

// An opaque piece that covers less of the screen than this is not worth cutting the boxes to be drawn around.
constexpr float kLeastCover = 0.05f;

template <class T>
void Upload(GLenum target, const GlObject& buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

}  // namespace

OverlayRenderer::OverlayRenderer() {
  Screen().PreparingOverlay.Add(this, &OverlayRenderer::Prepare);
  Screen().DrawOverlay.Add(this, &OverlayRenderer::Draw);
}

void OverlayRenderer::Prepare() {
  // The pictures first, as a camera's may have to be drawn, and that tells whether it changed.
  if (Visit() || ShowsFreshPicture()) {
    // Swaps the triangles alone, and the atlas stays with the queue. The last frame is kept for
    // Differences, and Collect clears what comes back.
    std::swap(static_cast<DrawnShapes&>(_queue), _shown);
    _uploaded = false;
    Collect();
    if (_queue.atlas.IsFull()) {
      // Glyphs move in the atlas, and the old ones go: whatever shows text has to be drawn again.
      _queue.atlas.Clear();
      Collect();
      Screen().InvalidateAll();
    }
    // Makes this frame's record the one that the next Visit compares with. If a look was unknown
    // it is empty, and the next frame gathers again.
    std::swap(_looks, _lastLooks);
    _textures.clear();
    // After the last Collect, since that is what asks the atlas for glyphs.
    const GLuint atlas = _queue.atlas.Handle();
    for (const auto& batch : _queue.batches)
      _textures.push_back(batch.picture ? batch.picture->Handle() : atlas);
    // After the Handle calls above, because a picture may learn there that it changed.
    for (const PixelBox& box : Differences(_shown, _queue)) Screen().Invalidate(box.low, box.high);
    FindCovers();
  }
  // Told in every frame, also when the last triangles serve again.
  for (const PixelBox& box : _hidden) Screen().Cover(box.low, box.high);
}

void OverlayRenderer::Draw() {
  if (_queue.indices.empty()) return;
  if (!_vertexArray) CreateGlObjects();
  Upload();
  for (const PixelBox& box : Screen().Redrawing()) DrawUncovered(box, _covers.size());
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

bool OverlayRenderer::Visit() {
  _visited.clear();
  _looks.Clear();
  bool known = true;
  VisitScreen(Purpose::Drawing, [&](SceneObject& object, const Placement& placement) {
    // What cannot be seen is left out of the record as well, so its changes cause no new
    // gathering.
    if (placement.clip.IsEmpty() || placement.toScreen.Scale() == 0) return;
    _visited.push_back({&object, placement});
    // The addresses are part of the record, so an object or widget that is added, removed or moved
    // in the order makes it differ.
    _looks << &object << placement;
    ForEachWidget(object, [&](Widget& widget) {
      _looks << &widget;
      // RecordLook stands before the && so that it runs for every widget, even after one whose
      // look is unknown.
      known = widget.RecordLook(_looks, placement) && known;
    });
  });
  if (!known) _looks.Clear();
  return !known || _lastLooks.IsEmpty() || _looks != _lastLooks;
}

bool OverlayRenderer::ShowsFreshPicture() const {
  // Runs only when Visit found nothing new, so the queue still holds the batches to be shown. The
  // search may stop at the first fresh picture, as Prepare then asks the rest for their handles.
  return std::ranges::any_of(_queue.batches, [](const DrawQueue::Batch& batch) {
    if (!batch.picture) return false;
    batch.picture->Handle();
    return batch.picture->ChangedThisFrame();
  });
}

void OverlayRenderer::Collect() {
  // Prepare may call this twice in a frame, so it starts from nothing each time. The visited
  // objects come from this frame's Visit.
  _queue.Clear();
  for (const Visited& visited : _visited) {
    _queue.BeginObject(visited.object, visited.placement);
    ForEachWidget(*visited.object, [&](Widget& widget) { widget.Draw(_queue, visited.placement); });
  }
}

void OverlayRenderer::FindCovers() {
  _covers.clear();
  _bounds.clear();
  _hidden.clear();
  for (size_t i = 0; i < _queue.pieces.size(); ++i) {
    _bounds.push_back(_queue.Bounds(i));
    const PixelBox& opaque = _queue.pieces[i].opaque;
    const glm::ivec2 size = opaque.high - opaque.low;
    const Vec2 screen = Screen().Size();
    // On a screen of 1920 by 1080 the limit is 103,680 pixels: a box of 400 by 200 is passed over,
    // and one of 400 by 300 counts.
    if (opaque.IsEmpty() || float(size.x) * size.y < kLeastCover * screen.x * screen.y) continue;
    // Listed even if it lies within a lower cover, as this list is for the 3D picture and cuts no
    // boxes.
    _hidden.push_back(opaque);
    // One within a lower one would only cut the boxes to be drawn into more pieces.
    const auto holds = [&](const Cover& lower) { return lower.box.Intersection(opaque) == opaque; };
    if (std::ranges::none_of(_covers, holds)) _covers.push_back({i, opaque});
  }
}

void OverlayRenderer::CreateGlObjects() {
  using Vertex = DrawQueue::Vertex;
  _flatProgram = LinkProgram(kVertexShader, kFlatShader);
  _texturedProgram = LinkProgram(kVertexShader, kTexturedShader);
  _vertexArray = GlObject(GlObject::Kind::VertexArray);
  _vertexBuffer = GlObject(GlObject::Kind::Buffer);
  _indexBuffer = GlObject(GlObject::Kind::Buffer);
  // The new buffers are empty, whatever was uploaded before.
  _uploaded = false;

  glBindVertexArray(_vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
  // Each call notes the array buffer that is bound at the time, so the vertex buffer has to be
  // bound first.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), ByteOffset(offsetof(Vertex, color)));
  for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void OverlayRenderer::Upload() {
  const Vec2 screen = Screen().Size();
  for (const GlObject* program : {&_flatProgram, &_texturedProgram}) {
    glUseProgram(program->Name());
    glUniform2f(glGetUniformLocation(program->Name(), "screenSize"), screen.x, screen.y);
  }
  // Has to come before the index buffer is bound, because that binding belongs to the vertex
  // array.
  glBindVertexArray(_vertexArray.Name());
  // Filled once for each gathering; later boxes and unchanged frames use the same buffers.
  if (!std::exchange(_uploaded, true)) {
    kesto::ui::Upload(GL_ARRAY_BUFFER, _vertexBuffer, _queue.vertices);
    kesto::ui::Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _queue.indices);
  }
  glActiveTexture(GL_TEXTURE0);
}

// Where the topmost of the first `covers` hides the box, nothing under it is drawn.
void OverlayRenderer::DrawUncovered(const PixelBox& box, size_t covers) {
  for (size_t i = covers; i-- > 0;) {
    const PixelBox hidden = box.Intersection(_covers[i].box);
    if (hidden.IsEmpty()) continue;
    DrawPieces(_covers[i].piece, hidden);
    // The covers above this one missed the whole box, so the parts need testing only against those
    // below. If a cover hides the left 60 of 100 columns, the right 40 go on with the lower
    // covers.
    for (const PixelBox& part : Subtract(box, hidden)) DrawUncovered(part, i);
    return;
  }
  DrawPieces(0, box);
}

void OverlayRenderer::DrawPieces(size_t firstPiece, const PixelBox& box) {
  const Box area{Vec2(box.low), Vec2(box.high)};
  const auto reaches = [&](size_t piece) { return !_bounds[piece].Intersection(box).IsEmpty(); };
  const size_t count = _queue.pieces.size();
  for (size_t piece = firstPiece; piece < count;) {
    if (!reaches(piece)) {
      ++piece;
      continue;
    }
    // Neighbouring pieces that reach the box share one range of indices. If 2, 3 and 5 reach it
    // but 4 does not, there are two ranges.
    const size_t first = piece;
    while (piece < count && reaches(piece)) ++piece;
    DrawIndices(_queue.pieces[first].firstIndex, _queue.EndIndex(piece - 1), area);
  }
}

void OverlayRenderer::DrawIndices(size_t from, size_t to, const Box& area) {
  using Source = DrawQueue::Batch::Source;
  const auto& batches = _queue.batches;
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // The viewport may differ in size from the screen that the shapes were laid out for, and scissor
  // boxes are in viewport pixels.
  const Vec2 toViewport = Vec2(viewport[2], viewport[3]) / Screen().Size();
  glEnable(GL_SCISSOR_TEST);
  // Finds the last batch that starts at or before `from`: with batches at 0, 30 and 90, a start of
  // 60 falls in the second. If there is none, the index wraps round and the loop does not run.
  const auto after = std::ranges::upper_bound(batches, from, {}, &DrawQueue::Batch::firstIndex);
  for (auto i = static_cast<size_t>(after - batches.begin()) - 1; i < batches.size(); ++i) {
    const auto& batch = batches[i];
    // Cuts the batch to the range: 60 to 100 takes 60 to 90 from the batch at 30, and the rest
    // from the one at 90.
    const size_t begin = std::max(batch.firstIndex, from);
    const size_t end =
        std::min(i + 1 < batches.size() ? batches[i + 1].firstIndex : _queue.indices.size(), to);
    if (begin >= to) break;
    const Box clip = batch.clip.Intersection(area);
    if (begin >= end || clip.IsEmpty()) continue;
    // Edges are rounded rather than sizes, so boxes that share an edge neither overlap, which
    // would blend pixels twice, nor leave a gap.
    const glm::ivec2 min = glm::round(clip.min * toViewport), max = glm::round(clip.max * toViewport);
    // GL counts rows from the bottom: in a viewport 1080 high, rows 100 to 300 from the top start
    // at 780.
    glScissor(viewport[0] + min.x, viewport[1] + viewport[3] - max.y, max.x - min.x, max.y - min.y);
    glUseProgram(batch.source == Source::Flat ? _flatProgram.Name() : _texturedProgram.Name());
    glBindTexture(GL_TEXTURE_2D, _textures[i]);
    glDrawElements(GL_TRIANGLES, end - begin, GL_UNSIGNED_INT, ByteOffset(begin * sizeof(uint32_t)));
  }
}

}  // namespace kesto::ui
