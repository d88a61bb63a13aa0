#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace kesto {

// A set of layers, bit n for layer n.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(int layer) { return 1u << layer; }

namespace detail {

// The concrete types of behaviour that are not some T. A search tries each behaviour of every object it
// passes, most of them are not what it looks for, and a failed dynamic_cast walks the whole hierarchy of
// the type. Main thread only, as the scene is.
class NotA {
 public:
  bool Contains(const std::type_info& type) const;
  void Add(const std::type_info& type);

 private:
  std::vector<const std::type_info*> _slots;  // Open addressing; null where free.
  size_t _count = 0;
};

template <class T>
T* As(Behaviour* behaviour) {
  static NotA notA;
  const std::type_info& type = typeid(*behaviour);
  if (notA.Contains(type)) return nullptr;
  T* cast = dynamic_cast<T*>(behaviour);
  if (!cast) notA.Add(type);
  return cast;
}

}  // namespace detail

// Whether a search also looks at objects that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

// A node of the scene: a name, a place in the hierarchy and in space, and behaviours.
// The scene owns it: keep a Ref, or a plain pointer only within one call. Main thread only.
class SceneObject final : public Referable {
  // First and together, so that a walk of the scene reads what it needs of each object in one or two cache
  // lines, where a search of all the scene's objects spends most of its time.
  bool _activeSelf = true, _activeInHierarchy = true, _kept = false, _doomed = false, _dead = false;
  std::vector<std::unique_ptr<Behaviour>> _behaviours;
  std::vector<SceneObject*> _children;

 public:
  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  std::string name;
  int layer = 0;  // 0 to 31.

  const std::string& Tag() const { return _tag; }
  SceneObject& SetTag(std::string tag);

  // --- Behaviours ---

  // The behaviour wakes at once if the object is active, or when the enclosing DeferredWake ends.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // The first behaviour that is a T (a class or an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& behaviour : _behaviours) {
      if (auto* found = detail::As<T>(behaviour.get())) return found;
    }
    return nullptr;
  }
  // These three begin with the object itself. Descendants are visited depth first.
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    if (T* found = Get<T>()) return found;
    for (const SceneObject* child : _children) {
      if (T* found = child->Matches(search) ? child->GetInChildren<T>(search) : nullptr) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> found;
    Collect(found, search);
    return found;
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return _behaviours; }

  // --- Life ---

  bool IsActiveSelf() const { return _activeSelf; }
  // Active itself and in all its ancestors.
  bool IsActive() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // With its descendants, at the end of the frame. A behaviour that has not started by now never does.
  void Destroy();
  // The same at once. The memory stays valid until the end of the frame.
  void DestroyNow();
  bool IsDoomed() const { return _doomed; }
  // Keeps this object, while it is a root, when another scene is loaded.
  void KeepAcrossScenes() { _kept = true; }

  // --- Hierarchy ---

  SceneObject& AddChild(std::string childName, Vec3 localPosition = Vec3(0));
  SceneObject* Parent() const { return _parent; }
  // Null makes it a root. It becomes the last child, and keeps its world pose or else its local one.
  void SetParent(SceneObject* parent, bool keepWorldPose = true);
  // Copy the list before changing the hierarchy in a loop over it.
  const std::vector<SceneObject*>& Children() const { return _children; }
  // The first descendant of that name, active or not, or null.
  SceneObject* FindChild(std::string_view childName) const;
  // True for the object itself too.
  bool IsUnder(const SceneObject& ancestor) const;
  void SetSiblingIndex(int index);

  // --- Pose ---

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEuler() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  SceneObject& SetLocalPosition(Vec3 position);
  SceneObject& SetLocalRotation(Quat rotation);
  SceneObject& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
  SceneObject& SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // Exact unless a rotated child sits under an uneven scale.
  Vec3 WorldScale() const;
  SceneObject& SetPosition(Vec3 position);
  SceneObject& SetRotation(Quat rotation);
  SceneObject& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  Mat4 LocalMatrix() const;
  const Mat4& WorldMatrix() const;
  // Changes whenever the world pose may have changed since WorldMatrix was last read.
  uint64_t PoseVersion() const { return _poseVersion; }

  // For an object that moves in fixed steps: draws it, and its descendants, between its last two poses.
  void InterpolateBetweenSteps();
  // The world matrix to draw with.
  Mat4 DrawMatrix() const;

 private:
  friend class SceneGraph;
  struct StepPoses;

  explicit SceneObject(std::string objectName);
  Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
  bool Matches(Search search) const { return _activeSelf || search == Search::IncludeInactive; }
  template <class T>
  void Collect(std::vector<T*>& found, Search search) const {
    for (const auto& behaviour : _behaviours) {
      if (auto* match = detail::As<T>(behaviour.get())) found.push_back(match);
    }
    for (const SceneObject* child : _children) {
      if (child->Matches(search)) child->Collect(found, search);
    }
  }
  std::vector<SceneObject*>& Siblings() const;
  SceneObject& PoseChanged();
  void RecordPose(bool afterStep);
  bool InterpolatedMatrix(Mat4& matrix) const;

  std::string _tag;
  SceneObject* _parent = nullptr;
  Vec3 _localPosition{0}, _localScale{1};
  Quat _localRotation{1, 0, 0, 0};
  mutable Mat4 _world{1};
  mutable Quat _worldRotation{1, 0, 0, 0};
  std::unique_ptr<StepPoses> _stepPoses;
  mutable bool _worldStale = true, _rotationStale = true;
  uint64_t _poseVersion = 0;
};

}  // namespace kesto
