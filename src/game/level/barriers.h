// Unseen boxes that a driving car's rays take for cars, so that it always stops in the middle of a slot.
// If it stopped only by its distance from other cars, small errors would add up from move to move, until one
// stood across two slots of which one then moves.
#pragma once

#include "engine/scene/scene_object.h"

namespace kesto::tow {

class TowContainer;

// Stands for a car that is parked on this point of a floor.
SceneObject& AddBarrier(SceneObject& parent, std::string name, Vec3 floor);
// One that is there while a car stands in the slot, at that car's height.
void AddParkedCarBarrier(SceneObject& truck, TowContainer& slot);

}  // namespace kesto::tow
