#pragma once

#include "engine/scene/scene_object.h"

namespace kesto::tow {

// Spawns, when it starts, the scenery that the stored "EnvID" names.
class EnvironmentManager : public Behaviour {
 public:
  Ref<SceneObject> environment;

  // Hides the scenery; before the start, keeps it from being spawned.
  void Passive();
  // Switches to the catalogue's next scenery and stores the choice.
  void ChangeEnvironment();

 private:
  void OnStart() override;
  void Spawn(int id);
};

}  // namespace kesto::tow
