#include "game/art/scenery/road.h"

#include "engine/render/drawable.h"
#include "game/art/art.h"
#include "game/art/palette.h"
#include "game/art/scenery/environments.h"
#include "game/level/layout.h"

namespace kesto::tow::art {
namespace {

using namespace layout;

constexpr float kRoadEnd = 260;
constexpr float kIslandLeft = 5, kIslandRight = 7.8f, kIslandRear = -95;
constexpr float kKerbWidth = 0.8f, kKerbHeight = 0.3f;
constexpr float kPaintHeight = 0.04f;

// From the far end of its right side, round the rear, to the far end of its left side.
Outline Hairpin(float left, float right, float rear, int steps) {
  const float radius = (right - left) / 2;
  Outline outline{{right, kRoadEnd}};
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(180.f * i / steps);
    outline.emplace_back(left + radius + radius * std::cos(angle), rear + radius - radius * std::sin(angle));
  }
  outline.emplace_back(left, kRoadEnd);
  return outline;
}

// The band between two hairpins around the road, the given distances outside its edge.
Outline Verge(float inside, float outside) {
  const auto around = [](float by) { return Hairpin(kRoadLeft - by, kRoadRight + by, kRoadRear - by, 18); };
  Outline band = around(outside);
  const Outline inner = around(inside);
  band.insert(band.end(), inner.rbegin(), inner.rend());
  return band;
}

void BuildMarkings(MeshBuilder& mesh) {
  mesh.Colored(kWhite.Darker(0.12f));
  // Down the queue's arm to where the front car leaves sight, and up the lane from where it comes back.
  for (float z = QueuePlace(13).z - kQueuePitch / 2; z > kQueueExit; z -= kQueuePitch)
    mesh.Patch(ChevronOutline({kQueueX, z}, -2.2f, 0.4f), kPaintHeight);
  for (float z = kPickPoint.z - 9; z > kLaneEntry; z -= kQueuePitch)
    mesh.Patch(ChevronOutline({0, z}, 2.2f, 0.4f), kPaintHeight);
  for (float z = 30; z < 130; z += 7) mesh.Patch(RectangleOutline({0, z}, {0.4f, 3.2f}), kPaintHeight);
  AddFrame(mesh.Colored(kSignalYellow), {0, kPaintHeight, kPickPoint.z}, {5.8f, 8}, 0.36f);
  mesh.Patch(ChevronOutline({0, kPickPoint.z + 5.2f}, 3, 0.55f), kPaintHeight);
}

}  // namespace

void AddRoad(MeshBuilder& mesh, const GroundColors& colors) {
  mesh.Colored(colors.road).Patch(Hairpin(kRoadLeft, kRoadRight, kRoadRear, 18), 0);
  mesh.Colored(colors.road.Lighter(0.45f)).Patch(Verge(-0.75f, -0.5f), kPaintHeight);
  mesh.Colored(colors.kerb).Prism(Verge(0, kKerbWidth), -0.3f, kKerbHeight, 0.1f);
  mesh.Prism(Hairpin(kIslandLeft, kIslandRight, kIslandRear, 8), -0.3f, kKerbHeight, 0.1f);
  mesh.Colored(colors.land)
      .Patch(Hairpin(kIslandLeft + 0.45f, kIslandRight - 0.45f, kIslandRear + 0.45f, 8), kKerbHeight + 0.04f);
}

void DressYard(SceneObject& yard, const LevelData& level) {
  AddMesh(yard, "Markings", SharedMesh("road markings", BuildMarkings), {.castsShadow = false});
  if (level.special) BuildGala(yard.AddChild("Gala"));
}

}  // namespace kesto::tow::art
