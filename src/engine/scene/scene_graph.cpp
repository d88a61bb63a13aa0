// Objects, searches, templates and scenes. Their life cycle is in life_cycle.cpp.
#include "engine/scene/scene_graph.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <malloc.h>

#include "engine/runtime/application.h"

namespace kesto {
namespace {

// Depth first, each object before its children. Skipping an inactive object skips all that lies
// under it, so its own flag is enough to test.
SceneObject* FindWhere(const std::vector<SceneObject*>& objects, std::string SceneObject::*field,
                       std::string_view value, Search search) {
  for (SceneObject* object : objects) {
    if (!object->IsActiveSelf() && search == Search::ActiveOnly) continue;
    if (object->*field == value) return object;
    if (SceneObject* found = FindWhere(object->Children(), field, value, search)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject& SceneGraph::Create(std::string name, SceneObject* parent) {
  if (parent && parent->_dead)
    throw std::logic_error("\"" + name + "\" cannot be put under a destroyed object");
  // The constructor is private, which rules out make_unique.
  std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
  SceneObject& object = *owned;
  _objects.emplace(&object, std::move(owned));
  object._parent = parent;
  // A new object's own flag is true, so only the parent decides.
  object._activeInHierarchy = !parent || parent->IsActive();
  object.Siblings().push_back(&object);
  return object;
}

SceneObject* SceneGraph::FindByName(std::string_view name, Search search) const {
  return FindWhere(_roots, &SceneObject::name, name, search);
}

SceneObject* SceneGraph::FindByTag(std::string_view tag, Search search) const {
  // The tag count spares the walk when no active object has the tag.
  if (search == Search::ActiveOnly && !_activeTagged.contains(tag)) return nullptr;
  return FindWhere(_roots, &SceneObject::_tag, tag, search);
}

// The index kept in the behaviour lets Unshelve remove it without a search.
void SceneGraph::Shelve(Behaviour& behaviour) {
  std::vector<Behaviour*>& shelf = _shelves[&typeid(behaviour)];
  behaviour._shelfIndex = shelf.size();
  shelf.push_back(&behaviour);
}

void SceneGraph::Unshelve(Behaviour& behaviour) {
  // typeid names the concrete type only until the derived destructor has run, so a behaviour has
  // to leave its shelf before that.
  std::vector<Behaviour*>& shelf = _shelves[&typeid(behaviour)];
  // The last one fills the gap: taking A from A, B, C leaves C, B, with C's index now 0. Shelves
  // therefore have no useful order, and searches sort what they take from them.
  shelf.back()->_shelfIndex = behaviour._shelfIndex;
  shelf[behaviour._shelfIndex] = shelf.back();
  shelf.pop_back();
}

// Depth first: an object's behaviours in the order they were added, then its children's, each child in turn.
void SceneGraph::PutInSearchOrder(std::vector<Behaviour*>& behaviours) const {
  // Each behaviour gets its path from the root as a sort key. Under a first root with two
  // behaviours, the second behaviour of the first child has 0, 2, 1; the root's own second has 0,
  // 1 and comes before it.
  std::vector<std::pair<std::vector<size_t>, Behaviour*>> placed;
  for (Behaviour* behaviour : behaviours) {
    const SceneObject& object = behaviour->Object();
    std::vector<size_t> path{static_cast<size_t>(
        std::ranges::find(object._behaviours, behaviour, &std::unique_ptr<Behaviour>::get) -
        object._behaviours.begin())};
    for (const SceneObject* node = &object; node; node = node->_parent) {
      const std::vector<SceneObject*>& siblings = node->_parent ? node->_parent->_children : _roots;
      // Past the behaviours of the parent, which come before any child.
      path.push_back(static_cast<size_t>(std::ranges::find(siblings, node) - siblings.begin()) +
                     (node->_parent ? node->_parent->_behaviours.size() : 0));
    }
    // The path was gathered from the behaviour upwards, but has to be compared from the root down.
    std::ranges::reverse(path);
    placed.emplace_back(std::move(path), behaviour);
  }
  std::ranges::sort(placed);
  for (size_t i = 0; i < placed.size(); ++i) behaviours[i] = placed[i].second;
}

void SceneGraph::CountTag(const std::string& tag, int change) {
  if (tag.empty()) return;
  // An entry goes when its count reaches zero, so FindByTag need only ask whether the tag is
  // there.
  if (const int count = _activeTagged[tag] += change; count <= 0) _activeTagged.erase(tag);
}

void SceneGraph::RegisterTemplate(std::string name, TemplateBuilder builder) {
  // A second registration under the same name replaces the first.
  _templates.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneGraph::HasTemplate(std::string_view name) const { return _templates.contains(name); }

SceneObject& SceneGraph::Instantiate(std::string_view name, SceneObject* parent) {
  const auto found = _templates.find(name);
  if (found == _templates.end())
    throw std::invalid_argument(fmt::format("There is no template \"{}\"", name));
  // Lives until the return, so the new behaviours wake only after the builder has set their
  // fields.
  const DeferredWake deferred;
  // "props/Crate" gives "Crate". Without a slash, rfind gives npos, which plus one wraps to 0, and
  // the whole name is used.
  SceneObject& object = Create(std::string(name.substr(name.rfind('/') + 1)), parent);
  found->second(object);
  return object;
}

void SceneGraph::RegisterScene(std::string name, SceneBuilder builder) {
  _scenes.push_back({std::move(name), std::move(builder)});
}

int SceneGraph::IndexOf(std::string_view name) const {
  // If two scenes share a name, the one registered first is found.
  const auto found = std::ranges::find(_scenes, name, &SceneEntry::name);
  if (found == _scenes.end()) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
  return static_cast<int>(found - _scenes.begin());
}

std::string SceneGraph::ActiveName() const { return _activeScene < 0 ? "" : _scenes[_activeScene].name; }

void SceneGraph::Load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(_scenes.size())) {
    throw std::invalid_argument(fmt::format("There is no scene with build index {}", buildIndex));
  }
  // Overwrites an earlier request, and the delay with it, so a Load after a LoadAsync takes effect
  // this frame.
  _pendingScene = buildIndex;
  _loadDelayFrames = 0;
}

void SceneGraph::Load(std::string_view name) { Load(IndexOf(name)); }

void SceneGraph::LoadAsync(int buildIndex) {
  // Comes first, because it sets the delay to 0 and throws for a bad index before the delay is
  // touched.
  Load(buildIndex);
  _loadDelayFrames = 1;
}

void SceneGraph::LoadAsync(std::string_view name) { LoadAsync(IndexOf(name)); }

void SceneGraph::LoadNow(int buildIndex) {
  Load(buildIndex);
  EndFrame();
}

void SceneGraph::EndFrame() {
  DestroyDoomed();
  // The delay counts down only while a scene is pending. From 1, the first call finds 1 and leaves
  // 0, and the second finds 0 and loads.
  if (_pendingScene && _loadDelayFrames-- == 0) {
    _activeScene = *_pendingScene;
    // Cleared before anything is built, so a load requested by the builder or a handler stays
    // pending for a later call.
    _pendingScene.reset();
    for (SceneObject* root : _roots) {
      // Destroy only queues the root, so the list being walked does not change.
      if (!root->_kept) root->Destroy();
    }
    DestroyDoomed();
    Guarded([&] {
      // Ends with the builder's scope, so the behaviours wake before SceneLoaded is raised.
      const DeferredWake deferred;
      _scenes[_activeScene].build();
    });
    Guarded([&] { SceneLoaded.Raise(_activeScene); });
    // What the wake and load handlers have destroyed goes now, so that it never starts.
    DestroyDoomed();
    // So that the new scene's first picture shows what its start handlers set up.
    StartPending();
    DestroyDoomed();
    // Small things that last come to lie between the old scene's blocks, so the heap would creep up.
    malloc_trim(0);
  }
}

}  // namespace kesto
