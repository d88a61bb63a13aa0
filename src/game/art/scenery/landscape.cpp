/*
 * Lays the ground of a scenery and places props on it. Everything put down records the square it
 * takes up, and scattering tries random points in the camera's view until it finds ones clear of
 * those squares and of the road. Fixed props and reserved areas must therefore come before
 * scattering. Placing by hand makes no such check.
 */
#include "game/art/scenery/landscape.h"

#include <algorithm>

#include "engine/render/drawable.h"
#include "game/art/art.h"
#include "game/art/scenery/road.h"

namespace kesto::tow::art {
namespace {

// A little more than the game's camera ever sees, in its own directions.
Vec2 PointInView(Random& random) {
  const float across = random.Range(-30.f, 44.f), along = random.Range(-75.f, 110.f);
  const Vec3 point = FromEuler({0, kViewEuler.y, 0}) * Vec3(across, 0, along);
  return {point.x, point.z};
}

// The reverse of the turn in PointInView: it gives back the `along` of a point.
float AlongView(Vec2 at) { return (glm::inverse(FromEuler({0, kViewEuler.y, 0})) * Vec3(at.x, 0, at.y)).z; }

}  // namespace

Outline BlobOutline(Vec2 center, Vec2 radii) {
  Outline outline = EllipseOutline({0, 0}, radii, 7);
  // Pushes each corner in or out by a factor from 0.93 to 1.23. The centre's x shifts the wave, so
  // blobs differ without using random numbers.
  for (size_t i = 0; i < outline.size(); ++i)
    outline[i] = center + outline[i] * (1.08f + 0.15f * std::sin(i * 2.4f + center.x));
  return Rounded(outline, radii.x + radii.y, 3);
}

void Landscape::Ground(const GroundColors& colors, void (*features)(MeshBuilder& mesh)) {
  const MeshPtr ground = SharedMesh("ground/" + _root.name, [colors, features](MeshBuilder& mesh) {
    mesh.Colored(colors.land).Patch(RectangleOutline({0, 0}, Vec2(520)), -0.12f);
    mesh.Colored(colors.blotches);
    // A fixed seed of its own, so the blotches lie alike in every scenery and do not disturb the
    // sequence used for scattering.
    Random random(3);
    for (int i = 0; i < 26; ++i) {
      const Vec2 center = PointInView(random);
      mesh.Patch(BlobOutline(center, Vec2(1, 1.4f) * random.Range(2.5f, 6.f)), -0.06f);
    }
    AddRoad(mesh, colors);
    features(mesh);
  });
  AddMesh(_root, "Ground", ground, {.castsShadow = false});
  // Keeps the road clear with a margin, and goes on far past the view in +z.
  Reserve({kRoadLeft - 1.5f, kRoadRear - 2}, {kRoadRight + 2, 1000});
}

void Landscape::Put(const Prop& prop, Vec2 at, const Placing& placing) {
  const MeshPtr mesh = SharedMesh(std::string("props/") + prop.name, prop.build);
  SceneObject& object = AddMesh(_root, prop.name, mesh, {.color = placing.tint}, {at.x, 0, at.y}).Object();
  object.SetLocalEuler({0, placing.yaw, 0}).SetLocalScale(Vec3(placing.scale));
  // The area is a square that ignores the yaw: a radius of 7.5 at scale 1.3 reserves 9.75 to each
  // side.
  Reserve(at - prop.radius * placing.scale, at + prop.radius * placing.scale);
}

void Landscape::Row(const Prop& prop, Vec2 from, Vec2 to, int count, const Placing& placing) {
  // The first and last props stand exactly on the ends, so count must be at least 2; with 1 the
  // division would be 0 / 0.
  for (int i = 0; i < count; ++i) Put(prop, Lerp(from, to, i / (count - 1.f)), placing);
}

void Landscape::Reserve(Vec2 low, Vec2 high) { _taken.push_back({low, high}); }

bool Landscape::IsFree(Vec2 at, float radius) const {
  // The bigger the prop, the further it must keep from the road: 3.5 to the right of it for a
  // radius of 1, and 7 for a radius of 2.
  const bool hidesRoad = at.x > 0 && at.x < kRoadRight + 3.5f * radius && at.y > kRoadRear - 4.5f * radius;
  return !hidesRoad && AlongView(at) + radius < _farthest &&
         std::ranges::none_of(_taken, [&](const Area& area) {
           return at.x + radius > area.low.x && at.x - radius < area.high.x && at.y + radius > area.low.y &&
                  at.y - radius < area.high.y;
         });
}

void Landscape::Scatter(const Prop& prop, int count, const std::vector<Color>& tints) {
  // Gives up after twelve tries per prop wanted, so a crowded scenery may get fewer than `count`.
  for (int tries = 12 * count; count > 0 && tries > 0; --tries) {
    const Vec2 at = PointInView(_random);
    // The tint follows the number still to place, so two tints alternate and a failed try does not
    // skip one. The list must not be empty.
    const Placing placing{_random.Range(0.f, 360.f), _random.Range(0.8f, 1.2f), tints[count % tints.size()]};
    if (!IsFree(at, prop.radius * placing.scale)) continue;
    Put(prop, at, placing);
    --count;
  }
}

}  // namespace kesto::tow::art
