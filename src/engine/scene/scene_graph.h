#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/listener_list.h"
#include "engine/scene/scene_object.h"

namespace kesto {

// Holds back the waking of new behaviours until it goes out of scope, so that their fields can be set
// first. They then wake in the order they were added. Scene and template builders run inside one.
class DeferredWake {
 public:
  DeferredWake();
  DeferredWake(const DeferredWake&) = delete;
  ~DeferredWake();
};

// Every object of the run, and the scenes and templates that make them. Main thread only.
class SceneGraph {
 public:
  using SceneBuilder = std::function<void()>;
  // Fills in the object it is given.
  using TemplateBuilder = std::function<void(SceneObject&)>;

  // --- Objects ---

  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  const std::vector<SceneObject*>& Roots() const { return _roots; }

  // Searches go through the hierarchy in order, depth first, and answer null when they find nothing.
  template <class T>
  T* Find(Search search = Search::ActiveOnly) const {
    if (const auto few = FewOf<T>(search)) return few->empty() ? nullptr : few->front();
    for (const SceneObject* root : _roots) {
      if (T* found = root->Matches(search) ? root->GetInChildren<T>(search) : nullptr) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
    if (auto few = FewOf<T>(search)) return std::move(*few);
    std::vector<T*> found;
    for (const SceneObject* root : _roots) {
      if (root->Matches(search)) root->Collect(found, search);
    }
    return found;
  }
  SceneObject* FindByName(std::string_view name, Search search = Search::ActiveOnly) const;
  SceneObject* FindByTag(std::string_view tag, Search search = Search::ActiveOnly) const;

  // --- Templates ---

  void RegisterTemplate(std::string name, TemplateBuilder builder);
  bool HasTemplate(std::string_view name) const;
  // The new object is named after the last part of the template's path. Throws for an unknown template.
  SceneObject& Instantiate(std::string_view name, SceneObject* parent = nullptr);

  // --- Scenes ---

  // A scene's build index is its place in the order of registration.
  void RegisterScene(std::string name, SceneBuilder builder);
  // At the end of the frame, destroys every root that is not kept and builds the scene.
  // The last request of a frame holds. Throws for an unknown scene.
  void Load(int buildIndex);
  void Load(std::string_view name);
  // The same, one frame later, so that the old scene is drawn once more.
  void LoadAsync(int buildIndex);
  void LoadAsync(std::string_view name);
  // At once, for the first scene of a run. Never from a handler.
  void LoadNow(int buildIndex);
  int IndexOf(std::string_view name) const;
  // -1 and "" before the first load.
  int ActiveIndex() const { return _activeScene; }
  std::string ActiveName() const;
  // With the build index, after the new scene's behaviours woke and before they start.
  ListenerList<int> SceneLoaded;

 private:
  friend class Application;
  friend class Behaviour;
  friend class DeferredWake;
  friend class SceneObject;

  struct SceneEntry {
    std::string name;
    SceneBuilder build;
  };

  void CountTag(const std::string& tag, int change);
  void Shelve(Behaviour& behaviour);
  void Unshelve(Behaviour& behaviour);
  // The behaviours that a search would find, in its order, when they are few; a walk of the whole scene
  // for a handful of them reads every object, and costs far more than a look at the few.
  template <class T>
  std::optional<std::vector<T*>> FewOf(Search search) const {
    std::vector<Behaviour*> few;
    for (const auto& [type, shelf] : _shelves) {
      if (shelf.empty() || !detail::As<T>(shelf.front())) continue;
      for (Behaviour* behaviour : shelf) {
        if (search == Search::ActiveOnly && !behaviour->Object().IsActive()) continue;
        if (few.size() == kFew) return std::nullopt;
        few.push_back(behaviour);
      }
    }
    PutInSearchOrder(few);
    std::vector<T*> found;
    found.reserve(few.size());
    for (Behaviour* behaviour : few) found.push_back(detail::As<T>(behaviour));
    return found;
  }
  void PutInSearchOrder(std::vector<Behaviour*>& behaviours) const;
  void Refresh(Behaviour& behaviour);
  void RefreshTree(SceneObject& object);
  void TearDown(Behaviour& behaviour);
  void TearDown(SceneObject& object);
  void WakeDeferred();
  template <class F>
  void ForEachStarted(F handler, uint8_t hook = 0);

  // The application's side of the frame.
  void StartPending();
  void FixedStep();
  void RecordPoses(bool afterStep);
  void Update();
  void LateUpdate();
  void NotifyPause(bool paused);
  void NotifyQuit();
  void DestroyDoomed();
  void EndFrame();
  void DestroyEverything();

  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _roots;
  struct LiveEntry {
    Behaviour* behaviour;  // Null where one has left.
    uint8_t idleHooks;     // A copy of the behaviour's.
  };
  std::vector<LiveEntry> _live;  // In the order they were enabled.
  std::vector<Ref<Behaviour>> _deferred, _unstarted, _doomedBehaviours;
  std::vector<Ref<SceneObject>> _doomedObjects, _interpolated;
  std::vector<std::unique_ptr<Referable>> _graveyard;
  int _deferDepth = 0;
  bool _liveHasGaps = false;

  // How many objects active in the hierarchy have each tag, so that a search for one that none has, which
  // some behaviours make every frame, need not walk the scene.
  std::map<std::string, int, std::less<>> _activeTagged;
  // Every behaviour on an object of the scene, by its concrete type.
  static constexpr size_t kFew = 64;
  std::unordered_map<const std::type_info*, std::vector<Behaviour*>> _shelves;
  std::map<std::string, TemplateBuilder, std::less<>> _templates;
  std::vector<SceneEntry> _scenes;
  std::optional<int> _pendingScene;
  int _loadDelayFrames = 0;
  int _activeScene = -1;
};

// The running application's scene.
SceneGraph& Scene();

}  // namespace kesto
