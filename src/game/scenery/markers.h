// Components that mark an object of the scene and do nothing themselves.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace kesto::tow {

class GravityController : public Behaviour {};
class DyanmicContainerClick : public Behaviour {};
class CarsButton : public Behaviour {};

class ModManager : public Behaviour {
 public:
  enum class Mods { Mod1, Mod2, Mod3 };

  Mods currentMod = Mods::Mod1;
  std::vector<Ref<SceneObject>> mods;
};

}  // namespace kesto::tow
