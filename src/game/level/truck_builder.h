#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "game/level/level_data.h"

namespace kesto::tow {

class TowContainer;

// Assembles the level's truck and answers its slots, in the order of LevelData::Slots. Each slot's stop point
// bears the slot's name. Call it inside a DeferredWake.
std::vector<Ref<TowContainer>> AddTruck(SceneObject& parent, const LevelData& level);

}  // namespace kesto::tow
