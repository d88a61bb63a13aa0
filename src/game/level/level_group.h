#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/level/level_data.h"

namespace kesto::tow {

class CarController;
class TowContainer;

// One level of the game scene. It is read and built only when its object is first activated.
class LevelGroup : public Behaviour {
 public:
  explicit LevelGroup(std::string asset) : _asset(std::move(asset)) {}

 private:
  void OnWake() override;

  std::string _asset;
};

// One inactive child for each of these level assets, in their order.
std::vector<Ref<SceneObject>> AddLevelGroups(SceneObject& parent, const std::vector<std::string>& assets);

// Builds the truck, the cars, the queue, the hints and the picture of the targets, and aims the camera.
// The scene must hold a LevelFlow and what BuildPuzzleStage makes.
void BuildLevel(SceneObject& parent, const LevelData& level);

// In the level being played, by SlotData::Name and by CarName. Null when there is none.
TowContainer* FindSlot(std::string_view name);
CarController* FindCar(std::string_view name);

}  // namespace kesto::tow
