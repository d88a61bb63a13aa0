/*
 * Flattens a tree of scene objects into a list of meshes to draw. The walk visits a parent before
 * its children, and each enabled drawable on a wanted layer appends its own item, or nothing if it
 * has nothing to show.
 */
#include "engine/render/drawable.h"

#include <glm/ext/matrix_transform.hpp>

namespace kesto {
namespace {

// A resting rigid body trembles by far less than a pixel, and should not be redrawn for that.
Mat4 Steadied(Mat4 matrix) {
  // A power of two, so the division is exact: 1.00003 becomes 8192.25 steps, then 8192, then 1.
  constexpr float kStepsPerUnit = 8192;
  for (int column = 0; column < 4; ++column)
    matrix[column] = glm::round(matrix[column] * kStepsPerUnit) / kStepsPerUnit;
  return matrix;
}

}  // namespace

void CollectDrawItems(const SceneObject& root, LayerMask layers, DrawList& list) {
  // An inactive object hides its whole subtree, while a layer outside the mask hides only the
  // object itself.
  if (!root.IsActiveSelf()) return;
  if (layers & MaskOf(root.layer)) {
    for (const auto& behaviour : root.Behaviours()) {
      const auto* drawable = detail::As<Drawable>(behaviour.get());
      if (drawable && drawable->Enabled()) drawable->Submit(list);
    }
  }
  for (const SceneObject* child : root.Children()) CollectDrawItems(*child, layers, list);
}

void MeshRenderer::Submit(DrawList& list) const {
  if (mesh) list.push_back({mesh, Steadied(Object().DrawMatrix()), material, blendShapeWeight / 100});
}

void LineRenderer::Submit(DrawList& list) const {
  const float length = glm::distance(from, to);
  // Without a length there is no direction, and the division below would fill the matrix with NaN.
  if (length == 0) return;
  const Mat4 pose =
      glm::translate(Mat4(1), (from + to) / 2.f) * glm::mat4_cast(Quat(kUp, (to - from) / length));
  // The cylinder is one unit tall along y, so scaling y by the length makes it reach both ends.
  list.push_back({CylinderMesh(),
                  glm::scale(pose, {width, length, width}),
                  {.color = color, .lit = false, .castsShadow = false}});
}

MeshRenderer& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, Material material,
                      Vec3 localPosition) {
  SceneObject& child = parent.AddChild(std::move(name), localPosition);
  child.layer = parent.layer;
  return child.Add<MeshRenderer>(std::move(mesh), material);
}

}  // namespace kesto
