#pragma once

#include "game/art/scenery/landscape.h"

namespace kesto::tow::art {

// The road is a U: the queue comes down one arm, and the truck leaves by the other. Cars turn round at its
// rear, which no camera sees.
inline constexpr float kRoadLeft = -5.2f, kRoadRight = 15.7f, kRoadRear = -105;

void AddRoad(MeshBuilder& mesh, const GroundColors& colors);

}  // namespace kesto::tow::art
