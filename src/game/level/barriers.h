// Unseen boxes that a driving car's rays take for cars, so that it always stops in the middle of a slot.
// If it stopped only by its distance from other cars, small errors would add up from move to move, until one
// stood across two slots of which one then moves. Each `floor` is the middle of a slot's floor.
#pragma once

#include "engine/scene/scene_object.h"

namespace kesto::tow {

class TowContainer;

// Is there while a car stands in the slot, at that car's height.
void AddParkedCarBarrier(SceneObject& truck, TowContainer& slot);
// Where a deck has no floor. It holds a car on a ramp, which would notice the edge late.
void AddGapBarrier(SceneObject& parent, Vec3 floor);
// In the slot under a ramp, against cars backing in. Inactive until the ramp is lowered.
SceneObject& AddLoweredRampBarrier(SceneObject& truck, Vec3 floor);

}  // namespace kesto::tow
