// The part of SceneGraph that wakes, enables, starts, updates and destroys behaviours. A handler may change
// anything, so lists are walked by index or as copies, and memory is freed only between handlers.
#include <algorithm>

#include "engine/runtime/application.h"
#include "engine/scene/scene_graph.h"

namespace kesto {

DeferredWake::DeferredWake() { ++Scene()._deferDepth; }

DeferredWake::~DeferredWake() {
  SceneGraph& scene = Scene();
  if (--scene._deferDepth > 0) return;
  // A builder that failed leaves half an object, which must not come to life.
  if (std::uncaught_exceptions() > 0) {
    for (const Ref<Behaviour>& behaviour : std::exchange(scene._deferred, {})) {
      if (behaviour) behaviour->Object().Destroy();
    }
  }
  scene.WakeDeferred();
}

void SceneGraph::WakeDeferred() {
  for (const Ref<Behaviour>& behaviour : std::exchange(_deferred, {})) {
    if (behaviour) Refresh(*behaviour);
  }
}

// Brings a behaviour in line with its enabled flag and its object's state.
void SceneGraph::Refresh(Behaviour& behaviour) {
  const SceneObject& object = behaviour.Object();
  if (!behaviour._awake) {
    if (!object.IsActive() || behaviour._dead) return;
    if (_deferDepth > 0) {
      _deferred.emplace_back(behaviour);
      return;
    }
    behaviour._awake = true;
    Guarded([&] { behaviour.OnWake(); });
  }

  if (!object.IsActive()) behaviour.StopAllRoutines();
  const bool live = object.IsActive() && behaviour._enabled && !behaviour._dead;
  if (std::exchange(behaviour._live, live) == live) return;
  if (live) {
    behaviour._liveIndex = static_cast<int>(_live.size());
    _live.push_back({&behaviour, behaviour._idleHooks});
    if (!behaviour._started) _unstarted.emplace_back(behaviour);
    Guarded([&] { behaviour.OnEnable(); });
  } else {
    _live[behaviour._liveIndex].behaviour = nullptr;
    _liveHasGaps = true;
    Guarded([&] { behaviour.OnDisable(); });
  }
}

void SceneGraph::RefreshTree(SceneObject& object) {
  // Every flag changes before any handler runs, so that handlers see a settled hierarchy.
  std::vector<Behaviour*> affected;
  const auto mark = [&](const auto& self, SceneObject& node) -> void {
    const bool active = node._activeSelf && !node._dead && (!node._parent || node._parent->IsActive());
    if (std::exchange(node._activeInHierarchy, active) == active) return;
    CountTag(node._tag, active ? 1 : -1);
    for (const auto& behaviour : node._behaviours) affected.push_back(behaviour.get());
    for (SceneObject* child : node._children) self(self, *child);
  };
  mark(mark, object);
  for (Behaviour* behaviour : affected) Refresh(*behaviour);
}

void SceneGraph::StartPending() {
  while (!_unstarted.empty()) {
    for (const Ref<Behaviour>& behaviour : std::exchange(_unstarted, {})) {
      if (!behaviour || !behaviour->_live || behaviour->_started) continue;
      if (behaviour->_doomed || behaviour->Object()._doomed) continue;
      behaviour->_started = true;
      Guarded([&] { behaviour->OnStart(); });
    }
  }
}

template <class F>
void SceneGraph::ForEachStarted(F handler, uint8_t hook) {
  StartPending();
  for (size_t i = 0, count = _live.size(); i < count; ++i) {
    // What a behaviour does not handle is passed by without a look at the behaviour, which a whole scene's
    // worth of would take out of the cache.
    if (_live[i].idleHooks & hook) continue;
    if (Behaviour* behaviour = _live[i].behaviour; behaviour && behaviour->_started) {
      Guarded([&] { handler(*behaviour); });
      if (_live[i].behaviour == behaviour) _live[i].idleHooks = behaviour->_idleHooks;
    }
  }
}

void SceneGraph::FixedStep() {
  ForEachStarted([](Behaviour& behaviour) { behaviour.OnFixedStep(); }, Behaviour::kIdleFixedStep);
}

void SceneGraph::Update() {
  ForEachStarted([](Behaviour& behaviour) { behaviour.OnUpdate(); }, Behaviour::kIdleUpdate);
}

void SceneGraph::LateUpdate() {
  ForEachStarted([](Behaviour& behaviour) { behaviour.OnLateUpdate(); }, Behaviour::kIdleLateUpdate);
}

void SceneGraph::NotifyPause(bool paused) {
  ForEachStarted([=](Behaviour& behaviour) { behaviour.OnAppFocus(!paused); });
  ForEachStarted([=](Behaviour& behaviour) { behaviour.OnAppPause(paused); });
}

void SceneGraph::NotifyQuit() {
  // Nothing is started only to be told to quit.
  _unstarted.clear();
  for (Behaviour* behaviour : FindAll<Behaviour>()) {
    if (behaviour->_awake && !behaviour->_dead) Guarded([&] { behaviour->OnAppQuit(); });
  }
}

void SceneGraph::RecordPoses(bool afterStep) {
  std::erase(_interpolated, nullptr);
  for (const Ref<SceneObject>& object : _interpolated) object->RecordPose(afterStep);
}

void SceneGraph::TearDown(Behaviour& behaviour) {
  if (std::exchange(behaviour._dead, true)) return;
  Refresh(behaviour);
  if (behaviour._awake) Guarded([&] { behaviour.OnDestroy(); });
  behaviour.StopAllRoutines();
  behaviour.EndLifetime();

  Unshelve(behaviour);
  auto& siblings = behaviour.Object()._behaviours;
  const auto owned = std::ranges::find(siblings, &behaviour, &std::unique_ptr<Behaviour>::get);
  _graveyard.push_back(std::move(*owned));
  siblings.erase(owned);
}

void SceneGraph::TearDown(SceneObject& object) {
  if (std::exchange(object._dead, true)) return;
  object._doomed = true;
  RefreshTree(object);

  std::vector<Behaviour*> behaviours;
  for (const auto& behaviour : object._behaviours) behaviours.push_back(behaviour.get());
  for (Behaviour* behaviour : behaviours) TearDown(*behaviour);
  for (SceneObject* child : std::vector(object._children)) {
    if (child->_parent == &object) TearDown(*child);
  }
  // The children leave the list all at once, not each by a search of it, so that a long list of rows goes
  // in linear time.
  object._children.clear();

  if (!object._parent || !object._parent->_dead) std::erase(object.Siblings(), &object);
  object.EndLifetime();
  _graveyard.push_back(std::move(_objects.extract(&object).mapped()));
}

void SceneGraph::DestroyDoomed() {
  while (!_doomedBehaviours.empty() || !_doomedObjects.empty()) {
    for (const Ref<Behaviour>& behaviour : std::exchange(_doomedBehaviours, {})) {
      if (behaviour) TearDown(*behaviour);
    }
    for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
      if (object) TearDown(*object);
    }
  }
  for (std::unique_ptr<Referable>& dead : std::exchange(_graveyard, {})) dead.reset();

  if (std::exchange(_liveHasGaps, false)) {
    std::erase_if(_live, [](const LiveEntry& entry) { return !entry.behaviour; });
    for (size_t i = 0; i < _live.size(); ++i) _live[i].behaviour->_liveIndex = static_cast<int>(i);
  }
}

void SceneGraph::DestroyEverything() {
  while (!_roots.empty()) {
    // What is kept across scenes goes last, as the scene's own objects rely on it.
    const auto passing = std::ranges::find(_roots, false, &SceneObject::_kept);
    TearDown(passing != _roots.end() ? **passing : *_roots.back());
  }
  DestroyDoomed();
  SceneLoaded.Clear();
  _templates.clear();
  _scenes.clear();
}

}  // namespace kesto
