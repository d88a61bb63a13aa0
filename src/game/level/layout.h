// Where everything in a level stands, in world units, for the colliders and the models alike.
// The lane runs along +z at x = 0, the ground is y = 0, and z = 0 is the rear edge of the decks.
// Column 0 is the back bridge's; the decks' columns count from 1, rear to front.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace kesto::tow::layout {

// A car's origin is at its middle, kCarClearance above the road.
inline constexpr float kCarLength = 5.6f, kCarWidth = 3.6f, kCarHeight = 2.8f;
inline constexpr float kCarClearance = 1;
inline constexpr float kAxleOffset = 1.8f;

inline constexpr float kSlotPitch = 9.3f;
inline constexpr float kFloorWidth = 5, kFloorThickness = 0.4f;
// The tops of the floors.
inline constexpr float kLowerDeck = 1.6f, kUpperDeck = 6.9f;

// A ramp is an upper slot hinged at its front edge. Lowered, it grows to reach the lower deck.
inline constexpr float kRampAngle = 30;
// A floor's extent along its slot, measured back from the hinge.
struct Span {
  float length, center;
  constexpr float End() const { return center + length / 2; }
};
inline constexpr Span kRampFloor{9.281457f, 4.496236f}, kLoweredRampFloor{10.86736f, 5.28919f};
inline constexpr float kRampLength = kRampFloor.End(), kLoweredRampLength = kLoweredRampFloor.End();
// The weight of the ramp's blend shape when it is lowered.
inline constexpr float kLoweredRampWeight = 80;

// The back bridge is hinged at the lower deck's rear edge. It slopes down when open and stands up when shut.
inline constexpr float kBridgeLength = 8, kBridgeAngle = 12;
inline constexpr float kBridgeStop = -5;

// The road behind the truck, between these two z.
inline constexpr float kApronRear = -30, kApronFront = -7;
// Where a car waits to be picked.
inline const Vec3 kPickPoint{0, kCarClearance, -14.3f};

// The queue stands beside the truck, on the camera's side, and faces the rear.
inline constexpr float kQueueX = 11.5f, kQueueHead = -17, kQueuePitch = 7.8f;
inline Vec3 QueuePlace(int place) { return {kQueueX, kCarClearance, kQueueHead + place * kQueuePitch}; }
// The front car drives straight on from the head of the queue until it is out of sight, even of the widest
// camera, and comes back up the lane from as far behind. Keeping both ends just past sight keeps the car
// believably slow, for it covers each in one queue move.
inline constexpr float kQueueExit = -85, kLaneEntry = -69;
inline const std::vector<Vec3> kQueueRoute = {{kQueueX, kCarClearance, kQueueExit}};
inline const Vec3 kSpawnPoint{0, kCarClearance, kLaneEntry};

constexpr float ColumnFront(int column) { return column * kSlotPitch; }
constexpr float ColumnCenter(int column) { return ColumnFront(column) - kSlotPitch / 2; }

// Scene layers. An obstacle is seen by the cars' rays alone.
inline constexpr int kSlotLayer = 8, kCarLayer = 9, kObstacleLayer = 10;

}  // namespace kesto::tow::layout
