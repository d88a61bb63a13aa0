// What stands in more than one environment. Leaves, stone and hulls take the placing's tint.
#pragma once

#include "game/art/scenery/landscape.h"

namespace kesto::tow::art {

extern const Prop kTree, kBush, kRock, kFence, kLamp, kCone, kParasol, kBarrel;

// A pitched-roof house whose ridge runs along x, with a door in the gable that faces +x.
void AddHouse(MeshBuilder& mesh, Vec3 size, Color walls, Color roof);
// Water with a rim.
void AddPond(MeshBuilder& mesh, Vec2 center, Vec2 radii, Color water, Color rim);
// Glints, strewn over a rectangle of water.
void AddRipples(MeshBuilder& mesh, Vec2 low, Vec2 high, int count, float y);

}  // namespace kesto::tow::art
