#pragma once

#include <string_view>

#include "game/framework/base_behaviour.h"

namespace kesto::tow {

// A turntable that shows one model.
class CustomizationSpawner : public BaseBehaviour {
 public:
  // The pose that a model is given, which its template must allow for.
  static inline const Vec3 kModelEuler{-70, -180, 0};
  static constexpr float kModelScale = 200;

  Ref<SceneObject> spawnPoint, character;

  // Replaces the model by one of that template.
  void SpawnObject(std::string_view model);

 private:
  void OnFixedStep() override;
};

}  // namespace kesto::tow
