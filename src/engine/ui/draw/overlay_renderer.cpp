#include "engine/ui/draw/overlay_renderer.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/display.h"
#include "engine/ui/tree.h"

namespace kesto::ui {
namespace {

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

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

template <class T>
void Upload(GLenum target, const GlObject& buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

}  // namespace

OverlayRenderer::OverlayRenderer() { Screen().DrawOverlay.Add(this, &OverlayRenderer::Draw); }

void OverlayRenderer::Draw() {
  Collect();
  if (_queue.atlas.IsFull()) {
    _queue.atlas.Clear();
    Collect();
  }
  if (_queue.indices.empty()) return;
  if (!_vertexArray) CreateGlObjects();
  Submit();
}

void OverlayRenderer::Collect() {
  _queue.Clear();
  VisitScreen(Purpose::Drawing, [this](SceneObject& object, const Placement& placement) {
    if (placement.clip.IsEmpty() || placement.toScreen.Scale() == 0) return;
    _queue.BeginObject(placement);
    ForEachWidget(object, [&](Widget& widget) { widget.Draw(_queue, placement); });
  });
}

void OverlayRenderer::CreateGlObjects() {
  using Vertex = DrawQueue::Vertex;
  _flatProgram = LinkProgram(kVertexShader, kFlatShader);
  _texturedProgram = LinkProgram(kVertexShader, kTexturedShader);
  _vertexArray = GlObject(GlObject::Kind::VertexArray);
  _vertexBuffer = GlObject(GlObject::Kind::Buffer);
  _indexBuffer = GlObject(GlObject::Kind::Buffer);

  glBindVertexArray(_vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), ByteOffset(offsetof(Vertex, color)));
  for (GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void OverlayRenderer::Submit() {
  using Source = DrawQueue::Batch::Source;
  const auto& batches = _queue.batches;
  glActiveTexture(GL_TEXTURE0);
  // First, as a camera's picture may have to be drawn.
  std::vector<GLuint> textures;
  textures.reserve(batches.size());
  const GLuint atlas = _queue.atlas.Handle();
  for (const auto& batch : batches) textures.push_back(batch.picture ? batch.picture->Handle() : atlas);

  const Vec2 screen = Screen().Size();
  for (const GlObject* program : {&_flatProgram, &_texturedProgram}) {
    glUseProgram(program->Name());
    glUniform2f(glGetUniformLocation(program->Name(), "screenSize"), screen.x, screen.y);
  }
  glBindVertexArray(_vertexArray.Name());
  Upload(GL_ARRAY_BUFFER, _vertexBuffer, _queue.vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _queue.indices);

  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const Vec2 toViewport = Vec2(viewport[2], viewport[3]) / screen;
  glEnable(GL_SCISSOR_TEST);
  for (size_t i = 0; i < batches.size(); ++i) {
    const auto& batch = batches[i];
    const glm::ivec2 min = glm::round(batch.clip.min * toViewport),
                     max = glm::round(batch.clip.max * toViewport);
    glScissor(viewport[0] + min.x, viewport[1] + viewport[3] - max.y, max.x - min.x, max.y - min.y);
    glUseProgram(batch.source == Source::Flat ? _flatProgram.Name() : _texturedProgram.Name());
    glBindTexture(GL_TEXTURE_2D, textures[i]);
    const size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : _queue.indices.size();
    glDrawElements(GL_TRIANGLES, end - batch.firstIndex, GL_UNSIGNED_INT,
                   ByteOffset(batch.firstIndex * sizeof(uint32_t)));
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace kesto::ui
