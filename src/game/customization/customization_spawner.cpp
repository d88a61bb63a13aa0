/*
 * Puts one model at a time under the spawner and turns the spawner itself, so that the model is
 * carried round with it.
 */
#include "game/customization/customization_spawner.h"

#include "engine/runtime/clock.h"
#include "engine/scene/scene_graph.h"

namespace kesto::tow {

void CustomizationSpawner::SpawnObject(std::string_view model) {
  if (character) character->Destroy();
  character = Scene().Instantiate(model).SetPosition(spawnPoint->Position()).SetEuler(kModelEuler);
  character->SetParent(&Object());
  character->SetActive(true);
  character->SetLocalScale(Vec3(kModelScale));
}

void CustomizationSpawner::OnFixedStep() {
  constexpr float kDegreesPerSecond = 20;
  // At 20 degrees a second a full turn takes 18 seconds. Multiplying from the left turns about the
  // world's vertical axis.
  Object().SetRotation(FromEuler({0, kDegreesPerSecond * Clock::kFixedStep, 0}) * Object().Rotation());
}

}  // namespace kesto::tow
