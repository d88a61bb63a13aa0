/*
 * Keeps each object's place in the tree and works out its world pose on demand. Setters change the
 * local pose and mark the world pose stale down the subtree; reading it brings it up to date
 * through the ancestors. Changes to behaviours, tags, activity and parents are passed on to the
 * scene, which keeps its lists and counts from them. For drawing, an object can be shown between
 * the poses recorded around a fixed step. The table of failed casts that speeds up searches by
 * type is here too.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/clock.h"
#include "engine/scene/scene_graph.h"

namespace kesto {

namespace detail {
namespace {

// The low four bits of the address are dropped, as alignment makes them much alike. The mask needs
// a power of two: with 16 slots, 0x1230 goes to slot 3.
size_t SlotOf(const std::type_info& type, size_t slots) {
  return (reinterpret_cast<uintptr_t>(&type) >> 4) & (slots - 1);
}

}  // namespace

bool NotA::Contains(const std::type_info& type) const {
  if (_slots.empty()) return false;
  // Probes onwards, round the end, to the type or a free slot. There is always a free one, since
  // Add keeps at least half the table empty.
  for (size_t slot = SlotOf(type, _slots.size());; slot = (slot + 1) & (_slots.size() - 1)) {
    if (!_slots[slot]) return false;
    if (_slots[slot] == &type) return true;
  }
}

// Does not look for duplicates; As asks Contains first.
void NotA::Add(const std::type_info& type) {
  // The first type makes 16 slots, and the ninth doubles them to 32.
  if (2 * (_count + 1) > _slots.size()) {
    std::vector<const std::type_info*> old(std::max<size_t>(16, 2 * _slots.size()), nullptr);
    old.swap(_slots);
    // Every known type is added and counted anew, since its slot depends on the table's size.
    _count = 0;
    for (const std::type_info* known : old) {
      if (known) Add(*known);
    }
  }
  size_t slot = SlotOf(type, _slots.size());
  while (_slots[slot]) slot = (slot + 1) & (_slots.size() - 1);
  _slots[slot] = &type;
  ++_count;
}

}  // namespace detail
namespace {

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the rotation's columns is the same as scaling first and rotating after, without a
  // matrix product.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace

// World poses on either side of a fixed step. Scale is not recorded, so drawing uses the current
// one.
struct SceneObject::StepPoses {
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  Pose before, after;
};

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

// The behaviours go before the rest of the object, which they may still read.
SceneObject::~SceneObject() { _behaviours.clear(); }

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& attached = *_behaviours.emplace_back(std::move(behaviour));
  // Set before the scene learns of the behaviour, as its searches ask for the object.
  attached._object = this;
  Scene().Shelve(attached);
  Scene().Refresh(attached);
  return attached;
}

SceneObject& SceneObject::SetTag(std::string tag) {
  // Only active objects are counted, so the old tag is taken out and the new one put in under the
  // same test.
  if (IsActive()) Scene().CountTag(_tag, -1);
  _tag = std::move(tag);
  if (IsActive()) Scene().CountTag(_tag, 1);
  return *this;
}

void SceneObject::SetActive(bool active) {
  _activeSelf = active;
  Scene().RefreshTree(*this);
}

void SceneObject::Destroy() {
  // The flag lets an object into the queue only once, however often it is destroyed.
  if (!std::exchange(_doomed, true)) Scene()._doomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow() { Scene().TearDown(*this); }

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
  return Scene().Create(std::move(childName), this).SetLocalPosition(localPosition);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return _parent ? _parent->_children : Scene()._roots;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == _parent || _dead) return;
  // IsUnder is true for the object itself too, so this rules out every cycle.
  if (parent && (parent->_dead || parent->IsUnder(*this))) {
    throw std::logic_error("\"" + name + "\" cannot be put under \"" + parent->name + "\"");
  }
  // Read before the move, while the old parent still determines them.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();

  // Siblings follows _parent, so the object has to leave the old list before _parent changes and
  // join the new one after.
  std::erase(Siblings(), this);
  _parent = parent;
  Siblings().push_back(this);
  PoseChanged();
  if (keepWorldPose) {
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
    SetPosition(position).SetRotation(rotation).SetLocalScale(parent ? scale / parent->WorldScale() : scale);
  }
  Scene().RefreshTree(*this);
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
  for (SceneObject* child : _children) {
    if (SceneObject* found = child->name == childName ? child : child->FindChild(childName)) return found;
  }
  return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  // An object that is in no list is not put back into one.
  if (std::erase(siblings, this) == 0) return;
  // The index counts among the others: in A, B, C, moving A to 1 gives B, A, C, and any index past
  // the end makes it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  return PoseChanged();
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
  _localRotation = rotation;
  return PoseChanged();
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  return PoseChanged();
}

SceneObject& SceneObject::PoseChanged() {
  // Reading either world figure reads it of every ancestor too, so whatever lies under an object that has
  // both stale has both stale already, and a new version since it was read.
  if (!_worldStale || !_rotationStale) {
    _worldStale = _rotationStale = true;
    // Several changes with no reading between them raise the version at most once.
    ++_poseVersion;
    for (SceneObject* child : _children) child->PoseChanged();
  }
  return *this;
}

Quat SceneObject::Rotation() const {
  // Cached apart from the matrix, whose columns also carry the scale.
  if (std::exchange(_rotationStale, false))
    _worldRotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
  return _worldRotation;
}

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

SceneObject& SceneObject::SetPosition(Vec3 position) {
  return SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
  // Takes the parent's turn off: for 120 degrees in the world under a parent at 90 about the same
  // axis, 30 remain. Normalizing removes the rounding error of the product.
  return SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // The axes hold rotation and scale only; subtracting the position below takes care of the move.
  const glm::mat3 axes(WorldMatrix());
  // Scaled to nothing, every local point is the same world point.
  return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

Mat4 SceneObject::LocalMatrix() const { return Compose(_localPosition, _localRotation, _localScale); }

// The reference is to the cache, so its contents change when a later call recomputes it. Copy it
// to keep a pose.
const Mat4& SceneObject::WorldMatrix() const {
  if (std::exchange(_worldStale, false))
    _world = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
  return _world;
}

void SceneObject::InterpolateBetweenSteps() {
  if (_stepPoses) return;
  const StepPoses::Pose pose{Position(), Rotation()};
  // Both poses start equal, so the object is drawn where it is until a step moves it.
  _stepPoses = std::make_unique<StepPoses>(StepPoses{pose, pose});
  Scene()._interpolated.emplace_back(this);
}

// Needs the poses that InterpolateBetweenSteps allocates.
void SceneObject::RecordPose(bool afterStep) {
  StepPoses::Pose& pose = afterStep ? _stepPoses->after : _stepPoses->before;
  pose = {Position(), Rotation()};
}

// False when the object is to be drawn just where it is.
bool SceneObject::InterpolatedMatrix(Mat4& matrix) const {
  // An object without poses of its own follows the nearest ancestor that has them, at its local
  // offset from the ancestor's drawn place.
  if (!_stepPoses) {
    if (!_parent || !_parent->InterpolatedMatrix(matrix)) return false;
    matrix *= LocalMatrix();
    return true;
  }
  const auto& [before, after] = *_stepPoses;
  // An object moved outside the step, such as by a teleport, is drawn at its new place at once,
  // not on a path it never took.
  const bool movedSinceStep = Position() != after.position || Rotation() != after.rotation;
  if (movedSinceStep || (before.position == after.position && before.rotation == after.rotation))
    return false;
  const float t = Time().StepFraction();
  // From x = 2 to x = 4, a fraction of 0.25 draws it at 2.5.
  matrix = Compose(Lerp(before.position, after.position, t), glm::slerp(before.rotation, after.rotation, t),
                   WorldScale());
  return true;
}

Mat4 SceneObject::DrawMatrix() const {
  Mat4 matrix;
  // The matrix is filled in only when the answer is true.
  return InterpolatedMatrix(matrix) ? matrix : WorldMatrix();
}

}  // namespace kesto
