#include "engine/render/mesh_drawer.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <unordered_map>

#include <GLES3/gl3.h>
#include <glm/gtc/packing.hpp>

#include "engine/render/texture.h"

namespace kesto {
namespace {

struct PackedVertex {
  Vec3 position, blendOffset;
  uint32_t normalAndGlow, hullAndPaint;
  std::array<uint8_t, 4> color;
};

struct Instance {
  Vec4 rows[3];
  Color tint;
  Vec4 style;  // Blend share, outline width, 1 when unlit.
};

constexpr GLuint kFirstInstanceInput = 5, kInstanceInputs = sizeof(Instance) / sizeof(Vec4);

// Software GL works out vertices on our thread and pixels on others, which begin only at a flush.
constexpr size_t kTrianglesPerFlush = 3000;
// Runs of at most this many triangles split a large mesh, so that a small patch of the picture shades the
// vertices of only those runs that reach into it.
constexpr int kTrianglesPerPart = 128;
// Runs this many indices apart or closer are drawn as one, with what lies between: a call of its own costs
// more than those triangles, which land outside the patch and leave no trace there.
constexpr int kLeastIndicesSkipped = 3 * 48;
// Below this share of the picture the threads would wake at each flush for next to nothing.
const float kLeastAreaFlushedEarly = PictureArea::Whole().Size() / 16;

// Vertices at one place move as one when the outline's hull is blown up, or it would tear at hard edges.
std::vector<PackedVertex> Pack(const std::vector<Vertex>& vertices) {
  const auto placeOf = [](const Vertex& vertex) {
    const glm::i64vec3 cell = glm::round(vertex.position * 256.f);
    return (cell.x * 1'000'003 + cell.y) * 1'000'003 + cell.z;
  };
  std::unordered_map<int64_t, Vec3> hull;
  for (const Vertex& vertex : vertices) hull.try_emplace(placeOf(vertex), 0).first->second += vertex.normal;

  std::vector<PackedVertex> packed;
  packed.reserve(vertices.size());
  for (const Vertex& vertex : vertices) {
    const Vec3 sum = hull[placeOf(vertex)];
    packed.push_back({vertex.position, vertex.blendOffset,
                      glm::packSnorm4x8(Vec4(vertex.normal, vertex.glow)),
                      glm::packSnorm4x8(Vec4(sum / std::max(glm::length(sum), 1e-3f), vertex.paint)),
                      ToBytes(vertex.color)});
  }
  return packed;
}

Instance InstanceOf(const DrawItem& item, bool asOutline) {
  const Mat4 rows = glm::transpose(item.matrix);
  const Material& material = item.material;
  return {{rows[0], rows[1], rows[2]},
          asOutline ? material.outlineColor : material.color,
          {item.blend, material.outlineWidth, !material.lit, 0}};
}

// Small meshes tend to stand on large ones, and so hide them.
auto SmallFirst(const DrawItem* item) {
  return std::pair(glm::length(MeshDrawer::BoundsOf(*item->mesh).Size()), item->mesh.get());
}

}  // namespace

const char* const MeshDrawer::kVertexInputs = R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec3 blendOffset;
  layout(location = 2) in vec4 normalAndGlow;
  layout(location = 3) in vec4 hullAndPaint;
  layout(location = 4) in vec4 color;
  layout(location = 5) in mat3x4 rows;
  layout(location = 8) in vec4 tint;
  layout(location = 9) in vec4 style;

  vec3 WorldPosition() { return vec4(position + blendOffset * style.x, 1.0) * rows; }
  vec3 WorldNormal(vec3 local) {
    mat3 axes = transpose(mat3(rows));
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (local / squaredScale));
  }
)";

// Runs of triangles in the order in which they are drawn, which must stay. A run ends early where it would
// spread much further than it has, as a large mesh is often modelled one long strip after another.
std::vector<Mesh::Part> MeshDrawer::Parts(const Geometry& geometry, const Bounds& whole) {
  constexpr int kFewestTriangles = 8;
  const float widest = std::max({whole.Size().x, whole.Size().y, whole.Size().z}) / 8;
  std::vector<Mesh::Part> parts;
  const auto count = static_cast<int>(geometry.indices.size());
  for (int first = 0; first < count; first += 3) {
    Bounds triangle;
    for (int corner = 0; corner < 3; ++corner) {
      const Vertex& vertex = geometry.vertices[geometry.indices[first + corner]];
      triangle.Include(vertex.position);
      triangle.Include(vertex.position + vertex.blendOffset);
    }
    if (!parts.empty()) {
      Mesh::Part& part = parts.back();
      Bounds grown = part.bounds;
      grown.Include(triangle.min);
      grown.Include(triangle.max);
      const Vec3 size = grown.Size();
      const bool spread =
          std::max({size.x, size.y, size.z}) > widest && part.indexCount >= 3 * kFewestTriangles;
      if (part.indexCount < 3 * kTrianglesPerPart && !spread) {
        part.indexCount += 3;
        part.bounds = grown;
        continue;
      }
    }
    parts.push_back({first, 3, triangle});
  }
  return parts;
}

void MeshDrawer::Upload(const Mesh& mesh) {
  using Kind = GlObject::Kind;
  Geometry geometry = mesh.Build();
  // Details are modelled after what they cover. Drawing them first spares shading what is hidden.
  // This also turns the winding round, to anticlockwise on screen as GL expects.
  std::ranges::reverse(geometry.indices);
  Mesh::Uploaded& uploaded =
      mesh._uploaded = {GlObject(Kind::VertexArray), GlObject(Kind::Buffer), GlObject(Kind::Buffer),
                        static_cast<int>(geometry.indices.size())};
  for (const Vertex& vertex : geometry.vertices) {
    uploaded.bounds.Include(vertex.position);
    uploaded.bounds.Include(vertex.position + vertex.blendOffset);
  }
  if (uploaded.indexCount > 6 * kTrianglesPerPart) uploaded.parts = Parts(geometry, uploaded.bounds);

  const std::vector<PackedVertex> packed = Pack(geometry.vertices);
  glBindVertexArray(uploaded.vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, uploaded.vertices.Name());
  glBufferData(GL_ARRAY_BUFFER, packed.size() * sizeof(PackedVertex), packed.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uploaded.indices.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, geometry.indices.size() * sizeof(uint32_t), geometry.indices.data(),
               GL_STATIC_DRAW);

  constexpr GLsizei stride = sizeof(PackedVertex);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(PackedVertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(PackedVertex, blendOffset)));
  glVertexAttribPointer(2, 4, GL_BYTE, GL_TRUE, stride, ByteOffset(offsetof(PackedVertex, normalAndGlow)));
  glVertexAttribPointer(3, 4, GL_BYTE, GL_TRUE, stride, ByteOffset(offsetof(PackedVertex, hullAndPaint)));
  glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ByteOffset(offsetof(PackedVertex, color)));
  for (GLuint input = 0; input < kFirstInstanceInput + kInstanceInputs; ++input) {
    glEnableVertexAttribArray(input);
    glVertexAttribDivisor(input, input >= kFirstInstanceInput);
  }
}

const Bounds& MeshDrawer::BoundsOf(const Mesh& mesh) {
  if (!mesh._uploaded.vertexArray) Upload(mesh);
  return mesh._uploaded.bounds;
}

std::vector<const DrawItem*> MeshDrawer::ShadowCasters(const View& view,
                                                       const std::vector<PictureArea>& areas) {
  std::vector<const DrawItem*> casters;
  const Coverage coverage(view);
  for (const DrawItem& item : view.items) {
    const PictureArea shadow = coverage.OfShadow(item);
    if (std::ranges::any_of(areas, [&](const PictureArea& area) { return area.Overlaps(shadow); }))
      casters.push_back(&item);
  }
  std::ranges::stable_sort(casters, {}, SmallFirst);
  return casters;
}

void MeshDrawer::PrepareShadowPass(const std::vector<const DrawItem*>& casters) {
  _flushEarly = true;
  Prepare({{Pass::Shadow, casters}});
}

void MeshDrawer::PrepareOtherPasses(const View& view, const PictureArea& area) {
  std::map<Pass, std::vector<const DrawItem*>> passes;
  const Coverage coverage(view);
  for (const DrawItem& item : view.items) {
    if (!coverage.OfBody(item).Overlaps(area)) continue;
    const bool outlined = item.material.outlineWidth > 0;
    const Pass solid = outlined ? Pass::Outlined : Pass::Opaque;
    passes[item.material.color.a < 1 ? Pass::SeeThrough : solid].push_back(&item);
    if (outlined) passes[Pass::Outline].push_back(&item);
  }
  const auto farFirst = [&](const DrawItem* item) { return -(view.viewProjection * item->matrix[3]).z; };
  std::ranges::stable_sort(passes[Pass::Opaque], {}, SmallFirst);
  std::ranges::stable_sort(passes[Pass::SeeThrough], {}, farFirst);
  _flushEarly = area.Size() > kLeastAreaFlushedEarly;
  Prepare(passes, &coverage, &area);
}

void MeshDrawer::Prepare(const std::map<Pass, std::vector<const DrawItem*>>& passes, const Coverage* coverage,
                         const PictureArea* area) {
  std::vector<Instance> instances;
  _batches.clear();
  for (const auto& [pass, items] : passes) {
    std::vector<Batch>& batches = _batches[pass];
    const DrawItem* alone = nullptr;
    const auto cut = [&] {
      if (!coverage || !alone || alone->mesh->_uploaded.parts.empty() || batches.back().count != 1) return;
      auto& runs = batches.back().runs;
      for (const Mesh::Part& part : alone->mesh->_uploaded.parts) {
        if (!coverage->OfPart(*alone, part.bounds).Overlaps(*area)) continue;
        if (!runs.empty() &&
            part.firstIndex - (runs.back().first + runs.back().second) <= kLeastIndicesSkipped) {
          runs.back().second = part.firstIndex + part.indexCount - runs.back().first;
        } else {
          runs.emplace_back(part.firstIndex, part.indexCount);
        }
      }
      // Where no part reaches into the area, none is drawn.
      if (runs.empty()) runs.emplace_back(0, 0);
    };
    for (const DrawItem* item : items) {
      if (batches.empty() || batches.back().mesh != item->mesh.get()) {
        cut();
        batches.push_back({item->mesh.get(), instances.size(), 0});
        alone = item;
      }
      ++batches.back().count;
      instances.push_back(InstanceOf(*item, pass == Pass::Outline));
    }
    cut();
  }
  glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
  glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(Instance), instances.data(), GL_STREAM_DRAW);
}

void MeshDrawer::Draw(Pass pass) {
  glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
  size_t waitingTriangles = 0;
  for (const Batch& batch : _batches[pass]) {
    const Mesh::Uploaded& mesh = batch.mesh->_uploaded;
    glBindVertexArray(mesh.vertexArray.Name());
    for (GLuint input = 0; input < kInstanceInputs; ++input) {
      glVertexAttribPointer(kFirstInstanceInput + input, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            ByteOffset(batch.first * sizeof(Instance) + input * sizeof(Vec4)));
    }
    const std::pair<int, int> whole(0, mesh.indexCount);
    for (const auto& [first, count] : batch.runs.empty() ? std::span(&whole, 1) : std::span(batch.runs)) {
      if (count == 0) continue;
      glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, ByteOffset(first * sizeof(uint32_t)),
                              batch.count);
      waitingTriangles += count / 3 * batch.count;
    }
    if (!_flushEarly || waitingTriangles < kTrianglesPerFlush) continue;
    glFlush();
    waitingTriangles = 0;
  }
  glBindVertexArray(0);
}

}  // namespace kesto
