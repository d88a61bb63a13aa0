// Small shapes that several models share.
#pragma once

#include "engine/render/mesh_builder.h"

namespace kesto::tow::art {

using Outline = MeshBuilder::Outline;

// With one point along +y.
Outline StarOutline(Vec2 center, float radius);
// A V whose tip points along +y; a negative `width` turns it round.
Outline ChevronOutline(Vec2 center, float width, float thickness);

// A flat rounded frame that faces up.
void AddFrame(MeshBuilder& mesh, Vec3 center, Vec2 size, float line);
// A convex shape of points (z, y) on a side that faces +x, and of points (x, y) on the front or the rear.
void AddSidePanel(MeshBuilder& mesh, const Outline& shape, float x);
void AddEndPanel(MeshBuilder& mesh, const Outline& shape, float z, float facing);
void AddTrafficCone(MeshBuilder& mesh);

}  // namespace kesto::tow::art
