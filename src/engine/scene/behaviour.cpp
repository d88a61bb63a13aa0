/*
 * Passes a behaviour's changes of state on to the scene graph and keeps handles to its routines,
 * so that they can be stopped together.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"

namespace kesto {

void Behaviour::SetEnabled(bool enabled) {
  _enabled = enabled;
  // Before the behaviour has an object, only the flag is kept.
  if (_object) Scene().Refresh(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!_object->IsActive()) {
    Log::Warning("A routine was not started, because \"{}\" is inactive", _object->name);
    return {};
  }
  RoutineHandle handle = RunRoutine(*this, std::move(routine));
  // Its first stretch may have deactivated the object.
  if (!_object->IsActive()) handle.Stop();
  // Finished routines are dropped at each start, so the list does not grow without end.
  std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
  _routines.push_back(handle);
  return handle;
}

void Behaviour::StopAllRoutines() {
  // The list is emptied before the first stop, so the loop walks a copy that no routine can
  // change.
  for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Behaviour::DestroyBehaviour() {
  // The flag lets a behaviour be queued only once, however often this is called.
  if (!std::exchange(_doomed, true)) Scene()._doomedBehaviours.emplace_back(this);
}

}  // namespace kesto
