// Helpers for scene objects, animators, the pointer and textures. Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace kesto::KestoExtensions {

// Per component. A minimum above its maximum wins.
inline Vec3 Clip(Vec3 v, Vec3 minClip, Vec3 maxClip) { return glm::max(glm::min(v, maxClip), minClip); }

// "Children" are the direct ones. A node without any is its own centre.
Vec3 GetGroupCenterPosition(const SceneObject& node);
void TransferAllChildren(SceneObject& source, SceneObject& destination);
void DestroyAllChildren(SceneObject& node);
void DestroyAllChildrenImmediate(SceneObject& node);

template <class T>
std::vector<T*> GetAllChildren(const SceneObject& node) {
  std::vector<T*> found;
  for (const SceneObject* child : node.Children()) {
    if (T* behaviour = child->Get<T>()) found.push_back(behaviour);
  }
  return found;
}

inline bool HasParameter(const Animator& animator, std::string_view name, Animator::ParameterKind kind) {
  return animator.HasParameter(name, kind);
}

bool IsPointerOverUIObject();
TexturePtr ToTexture(Color color, int width, int height);

}  // namespace kesto::KestoExtensions
