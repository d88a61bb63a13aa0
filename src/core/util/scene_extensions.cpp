/*
 * Averages, moves and destroys the direct children of a scene object, and wraps the pointer test
 * and the making of one-coloured textures.
 */
#include "core/util/scene_extensions.h"

#include "engine/ui/hit_test.h"

namespace kesto::KestoExtensions {

Vec3 GetGroupCenterPosition(const SceneObject& node) {
  // Returns before the division below, whose divisor would be zero.
  if (node.Children().empty()) return node.Position();
  Vec3 sum(0);
  for (const SceneObject* child : node.Children()) sum += child->Position();
  return sum / static_cast<float>(node.Children().size());
}

void TransferAllChildren(SceneObject& source, SceneObject& destination) {
  // Loops over a copy, because giving a child a new parent changes the list that is being read.
  for (SceneObject* child : std::vector(source.Children())) child->SetParent(&destination);
}

void DestroyAllChildren(SceneObject& node) {
  for (SceneObject* child : std::vector(node.Children())) child->Destroy();
}

void DestroyAllChildrenImmediate(SceneObject& node) {
  // The copy keeps the loop valid even when a child leaves the list at once.
  for (SceneObject* child : std::vector(node.Children())) child->DestroyNow();
}

bool IsPointerOverUIObject() { return ui::IsPointerOverUi(); }

TexturePtr ToTexture(Color color, int width, int height) {
  return std::make_shared<Texture>(Bitmap(width, height, color));
}

}  // namespace kesto::KestoExtensions
