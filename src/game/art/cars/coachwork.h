// The parts that vehicle bodies are made of. A body stands on y = 0 and faces +z; side views are (z, y).
#pragma once

#include "game/art/cars/wheels.h"
#include "game/art/shapes.h"

namespace kesto::tow::art {

inline constexpr float kBodyWidth = 3.3f;

// A glazed cabin that narrows towards its roof.
struct Cabin {
  float sill, roof;  // Heights.
  float rear, roofRear, roofFront, front;
  std::vector<float> pillars;  // Between the side windows, rear to front.
  float width = 3.1f;
  bool rearWindow = true;
};

// These two take the builder's current colour.
void AddHull(MeshBuilder& mesh, const Outline& side, float rounding = 0.45f, float width = kBodyWidth);
void AddCabin(MeshBuilder& mesh, const Cabin& cabin);

// Adds the parts as glass that catches the sky between two heights.
void AddGlass(MeshBuilder& mesh, float low, float high, const MeshBuilder::Parts& parts);
// The dark wells behind an axle's wheels.
void AddArches(MeshBuilder& mesh, const Axle& axle, float width = kBodyWidth);
// Headlights and grille, and tail lights and number plate, on an upright end at `z`.
void AddNose(MeshBuilder& mesh, float z, float y);
void AddTail(MeshBuilder& mesh, float z, float y);
void AddBumpers(MeshBuilder& mesh, Color color, float y = 0.66f);
void AddMirrors(MeshBuilder& mesh, float z, float y);

}  // namespace kesto::tow::art
