/*
 * Gives zones their bodies and faces, and builds the burst of jelly bits. The meshes are shared
 * between zones; what differs is the jelly's colour and the vertical scale that the zone object
 * applies. Bodies are modelled hanging from the origin and stretch with the zone, while the face
 * is a child that cancels the stretch when it starts.
 */
#include "example/cutter/looks/zone_looks.h"

#include <array>

#include "engine/base/random.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"

namespace kesto::example {
namespace {

constexpr std::array kFlavours{Color::Hex(0xFF4F9A), Color::Hex(0xFF9A1F), Color::Hex(0x4CD43F),
                               Color::Hex(0xB45CFF), Color::Hex(0xFF5347)};
constexpr Color kInk = Color::Hex(0x2A2446);
// The height of 2, drawn around a centre at -1, spans 0 to -2. ZoneMovement::Height relies on this
// when it doubles the scale, so changing one means changing the other.
constexpr Vec3 kBody{kZoneWidth, 2, 2.3f};
constexpr Vec3 kFaceSpot{0, -1, -kBody.z / 2};

// Undoes the zone's stretch for its face.
class KeepProportions final : public Behaviour {
  void OnStart() override {
    const float stretch = Object().Parent()->LocalScale().y;
    // At a stretch of 2 the face gets (1, 0.5, 1) and appears at full size. At 0.5 it gets (0.8,
    // 1.6, 0.8) and appears at 0.8 both ways, to fit the thin zone. The stretch is read once, so
    // it must be set before the start and must not be zero.
    Object().SetLocalScale(Vec3(1, 1 / stretch, 1) * std::min(1.f, 1.6f * stretch));
  }
};

void Eye(MeshBuilder& mesh) {
  mesh.Glowing(kInk).Sphere({0.5f, 0.15f, 0}, {0.19f, 0.24f, 0.08f}, 12);
  mesh.Glowing(kWhite).Sphere({0.5f, 0.25f, -0.06f}, {0.07f, 0.07f, 0.04f}, 8);
}

void Mouth(MeshBuilder& mesh, float bend) {
  // A parabola: with a bend of 0.2 the corners lie at -0.15 and the middle at -0.35, a smile. A
  // negative bend turns it into a frown.
  const auto at = [bend](float x) { return Vec3(0.3f * x, -0.25f + bend * (x * x - 0.5f), 0); };
  // The step of 0.25 is exact in binary, so this draws eight pieces. Each runs 0.03 past the start
  // of the next to cover the joints.
  for (float x = -1; x < 1; x += 0.25f) mesh.Glowing(kInk).Beam(at(x), at(x + 0.28f), 0.09f);
}

void HappyFace(MeshBuilder& mesh) {
  mesh.Mirrored([&] {
    Eye(mesh);
    mesh.Glowing(Color::Hex(0xFFD3DE)).Sphere({0.82f, -0.2f, 0}, {0.19f, 0.11f, 0.03f});
  });
  Mouth(mesh, 0.2f);
}

void GrumpyFace(MeshBuilder& mesh) {
  mesh.Mirrored([&] {
    Eye(mesh);
    mesh.Glowing(kInk).Beam({0.2f, 0.38f, -0.04f}, {0.85f, 0.64f, -0.04f}, 0.15f);
  });
  Mouth(mesh, -0.16f);
}

void Marble(MeshBuilder& mesh) {
  mesh.Colored(kWhite).Box(kDown, kBody, 0.08f).Colored(Color::Hex(0xD3D9E8));
  mesh.Mirrored([&] { mesh.Box({1.08f, -1, -kBody.z / 2}, {0.08f, 1.5f, 0.04f}); });
  // The bands are 0.04 larger than the body in width and depth, so they stand out by 0.02 on each
  // side instead of sharing its surface.
  for (const float y : {-0.14f, -1.86f}) mesh.Box({0, y, 0}, {kBody.x + 0.04f, 0.05f, kBody.z + 0.04f});
}

void Jelly(MeshBuilder& mesh) {
  // Painted leaves the colour to the one given with the mesh, so a single shared mesh serves every
  // flavour.
  mesh.Painted().Box(kDown, kBody, 0.26f);
  mesh.Glowing(kWhite).Sphere({-0.92f, -0.5f, -kBody.z / 2}, {0.08f, 0.18f, 0.03f});
}

void AddFace(SceneObject& zone, MeshPtr face) {
  AddMesh(zone, "Face", std::move(face), {.castsShadow = false}, kFaceSpot).Object().Add<KeepProportions>();
}

}  // namespace

void DressAsMarble(SceneObject& zone) {
  AddMesh(zone, "Marble", SharedMesh("cutter/marble", Marble));
  AddFace(zone, SharedMesh("cutter/grumpy face", GrumpyFace));
}

void DressAsJelly(SceneObject& zone) {
  // Drawing from EffectsRng keeps this choice of looks apart from the Rng that sizes the zones.
  // The upper bound has to be exclusive, as the result is used as an index.
  const Color flavour = kFlavours[EffectsRng().Range(0, static_cast<int>(kFlavours.size()))];
  AddMesh(zone, "Jelly", SharedMesh("cutter/jelly", Jelly), {.color = flavour});
  AddFace(zone, SharedMesh("cutter/happy face", HappyFace));
}

void BuildSplash(SceneObject& effect) {
  constexpr float kLongestLife = 1.1f;
  effect.Add<ParticleSystem>(ParticleSystem::Settings{
      .mesh = SharedMesh("cutter/jelly bit", [](MeshBuilder& mesh) { mesh.Box(Vec3(0), Vec3(1), 0.25f); }),
      .colors = {kFlavours.begin(), kFlavours.end()},
      .burst = 36,
      .lifetime = {0.6f, kLongestLife},
      .speed = {6, 14},
      .size = {0.3f, 0.75f},
      .spread = 95,
      .gravity = kDown * 14.f,
      .drag = 1.5f,
      .spin = 400,
      .playOnStart = true});
  // Waits 0.2 beyond the longest life, 1.3 in total, so that no bit vanishes in mid-flight.
  CallAfter(effect, kLongestLife + 0.2f, [&effect] { effect.Destroy(); });
}

}  // namespace kesto::example
