/*
 * Fills a MeshBuilder with the shapes of props that several environments place. Most builders take
 * nothing but the mesh and are wrapped in a Prop, which Landscape can put, line up or scatter.
 * Houses, ponds and ripples need arguments, so an environment calls them from a build function of
 * its own. A colour set on the mesh holds for the shapes after it until the next one is set;
 * surfaces that get Painted() or no colour take the placing's tint.
 */
#include "game/art/scenery/props.h"

#include "game/art/palette.h"

namespace kesto::tow::art {
namespace {

void Tree(MeshBuilder& mesh) {
  mesh.Colored(kWood).Lathe(Vec3(0), {{0.55f, -0.2f}, {0.35f, 3}}, 6);
  mesh.Painted().Sphere({0, 4.3f, 0}, {2.3f, 2.2f, 2.3f}, 10);
  mesh.Painted(kWhite.Darker(0.07f))
      .Sphere({1.5f, 3.2f, 0.6f}, Vec3(1.35f), 8)
      .Sphere({-1.3f, 3.3f, -0.9f}, Vec3(1.4f), 8);
}

void Bush(MeshBuilder& mesh) {
  mesh.Sphere({0, 0.5f, 0}, Vec3(1.1f), 8).Sphere({1, 0.3f, 0.4f}, Vec3(0.75f), 8);
}

void Rock(MeshBuilder& mesh) {
  mesh.Lathe(Vec3(0), {{1.1f, -0.2f}, {1.2f, 0.5f}, {0.65f, 1.15f}, {0, 1.25f}}, 5);
  mesh.Lathe({1.3f, 0, 0.6f}, {{0.65f, -0.2f}, {0.5f, 0.45f}, {0, 0.6f}}, 5);
}

// The rails are 6 long and the posts stand 3 apart, off centre, so that fences placed every 6
// units keep an even 3 between posts: 0.75 is followed by -2.25 + 6 = 3.75.
void Fence(MeshBuilder& mesh) {
  for (const float z : {-2.25f, 0.75f}) mesh.Box({0, 0.8f, z}, {0.36f, 1.9f, 0.36f});
  for (const float y : {0.6f, 1.3f}) mesh.Box({0, y, 0}, {0.16f, 0.3f, 6});
}

void Lamp(MeshBuilder& mesh) {
  mesh.Colored(kTrim)
      .Lathe(Vec3(0), {{0.42f, 0}, {0.16f, 1}, {0.13f, 5.2f}}, 6)
      .Cone({0, 6, 0}, 0.75f, 0.55f, 6);
  mesh.Glowing(kHeadlight).Lathe({0, 5.1f, 0}, {{0, 0}, {0.35f, 0}, {0.55f, 0.9f}}, 6);
}

void Parasol(MeshBuilder& mesh) {
  mesh.Colored(kIvory).Cylinder(Vec3(0), 0.1f, 4.2f, 5);
  // At 2.4 from the pole, half of a 45 degree gore is 2.4 * tan(22.5) = 0.99 wide, hence the z of
  // 1: neighbouring gores meet edge to edge.
  const Vec3 tip{0, 4, 0}, left{2.4f, 3, -1}, right{2.4f, 3, 1};
  for (int gore = 0; gore < 8; ++gore) {
    gore % 2 ? mesh.Painted() : mesh.Colored(kWhite);
    mesh.At(Vec3(0), {0, 45.f * gore, 0}, [&] {
      // The second face is the lining, with its tip 0.3 lower, so that the canopy also shows from
      // below.
      mesh.Face({tip, left, right}, kUp).Face({tip - kUp * 0.3f, left, right}, kDown);
    });
  }
}

void Barrel(MeshBuilder& mesh) {
  mesh.Cylinder(Vec3(0), 0.75f, 1.9f, 10);
  mesh.Painted(kWhite.Darker(0.25f));
  for (const float y : {0.5f, 1.25f}) mesh.Lathe({0, y, 0}, {{0.79f, 0}, {0.79f, 0.16f}}, 10);
}

}  // namespace

// A const at namespace scope is local to its file unless declared extern first, so these need the
// declarations in props.h to be visible to other files.
const Prop kTree{"tree", 2.4f, Tree};
const Prop kBush{"bush", 1.3f, Bush};
const Prop kRock{"rock", 1.4f, Rock};
const Prop kFence{"fence", 1.5f, Fence};
const Prop kLamp{"lamp", 0.8f, Lamp};
const Prop kCone{"cone", 0.6f, AddTrafficCone};
const Prop kParasol{"parasol", 2.4f, Parasol};
const Prop kBarrel{"barrel", 0.8f, Barrel};

void AddHouse(MeshBuilder& mesh, Vec3 size, Color walls, Color roof) {
  // For a size of {8, 4, 8}, half is 4, ridge 7, eave 4.7 and drip 3.5. The roof then climbs 3.5
  // over 4.7, almost the gable's 3 over 4, and so rests on the walls while overhanging them.
  const float half = size.z / 2, ridge = size.y + half * 0.75f, eave = half + 0.7f, drip = size.y - 0.5f;
  mesh.Colored(walls).Extrude({{-half, -0.2f}, {half, -0.2f}, {half, size.y}, {0, ridge}, {-half, size.y}},
                              size.x);
  mesh.Colored(roof).Extrude(
      {{-eave, drip}, {0, ridge}, {eave, drip}, {eave, drip + 0.6f}, {0, ridge + 0.7f}, {-eave, drip + 0.6f}},
      size.x + 1.2f, 0.15f);
  // `across` is the unit vector along the wall. The glass is 0.3 deep against the frame's 0.2, so
  // it stands 0.05 in front, and it is 1.25 wide inside a frame of 1.7.
  const auto addWindow = [&](Vec3 center, Vec3 across) {
    mesh.Colored(kIvory).Box(center, Vec3(0.2f, 1.7f, 0.2f) + across * 1.5f);
    mesh.Glowing(kGlassSheen).Box(center, Vec3(0.3f, 1.25f, 0.3f) + across * 0.95f);
  };
  for (const float side : {-1.f, 1.f}) {
    for (const float x : {-0.24f, 0.24f}) addWindow({x * size.x, size.y * 0.5f, half * side}, kRight);
  }
  addWindow({size.x / 2, size.y + 0.4f, 0}, kForward);
  mesh.Colored(kIvory).Box({size.x / 2, size.y * 0.33f, 0}, {0.2f, size.y * 0.7f, half * 0.8f});
  mesh.Colored(walls.Darker(0.35f))
      .Box({size.x / 2, size.y * 0.3f, 0}, {0.3f, size.y * 0.64f, half * 0.8f - 0.5f});
}

// Each layer lies 0.04 above the one before, so that they don't fight for the same depth. The
// radii must exceed 1.2, which the innermost layer takes off.
void AddPond(MeshBuilder& mesh, Vec2 center, Vec2 radii, Color water, Color rim) {
  mesh.Colored(rim).Patch(BlobOutline(center, radii + 1.f), 0.06f);
  mesh.Colored(water.Lighter(0.25f)).Patch(BlobOutline(center, radii), 0.1f);
  mesh.Colored(water).Patch(BlobOutline(center, radii - 1.2f), 0.14f);
  AddRipples(mesh.Colored(water.Lighter(0.6f)), center - radii * 0.45f, center + radii * 0.45f, 4, 0.18f);
}

void AddRipples(MeshBuilder& mesh, Vec2 low, Vec2 high, int count, float y) {
  // The seed is fixed, so the same rectangle gets the same ripples in each run. The braces below
  // matter too: they draw x before y, an order that constructor parentheses would leave open.
  Random random(11);
  for (int i = 0; i < count; ++i) {
    const Vec2 center{random.Range(low.x, high.x), random.Range(low.y, high.y)};
    mesh.Patch(EllipseOutline(center, {0.2f, random.Range(0.8f, 1.7f)}, 6), y);
  }
}

}  // namespace kesto::tow::art
