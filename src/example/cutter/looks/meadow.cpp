/*
 * Builds the still scenery from code instead of model files. Small functions each draw one thing
 * into a mesh builder, and BuildMeadow turns them into named shared meshes under a single object,
 * next to the camera, the sun, the rail behind the cut line and the drifting clouds. The
 * lumberjack, his stump and the rail are placed from the header's line and shoulder constants, so
 * they follow when those move, while the ground and the pipes have fixed heights.
 */
#include "example/cutter/looks/meadow.h"

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/sun.h"
#include "engine/scene/scene_graph.h"
#include "example/economy/screens/item_preview.h"

namespace kesto::example {
namespace {

// Shared by the camera and the rail's offset, so that the rail is pushed back exactly along the
// view.
constexpr Vec3 kViewEuler{13, 0, 0};
constexpr float kGround = -17.5f;
// A zone appears with its lower end as far down as -3, which the upper pipe must hide.
constexpr float kUpperMouth = -3.3f, kLowerMouth = -15.2f;
constexpr Color kSkin = Color::Hex(0xFFC9A0), kShirt = Color::Hex(0xE8453C), kBeard = Color::Hex(0xB5602A),
                kDark = Color::Hex(0x25335A), kBark = Color::Hex(0x9A6238), kGrass = Color::Hex(0x7CCB52),
                kPipe = Color::Hex(0x7F62E0), kBrass = Color::Hex(0xFFC843);

void Sky(MeshBuilder& mesh) {
  const auto shade = [](Vertex& vertex) {
    // The face has corners only at heights -30 and 4, so the threshold merely tells the lower pair
    // from the upper. The gradient comes from blending the pale and the deep blue across the face.
    vertex.color = Color::Hex(vertex.position.y > -10 ? 0x2E9BF0 : 0xC6F1FF);
  };
  mesh.Glowing(kWhite).Deformed(shade, [&] {
    mesh.Face({{-120, -30, 30}, {120, -30, 30}, {120, 4, 30}, {-120, 4, 30}}, -kForward);
  });
}

void Cloud(MeshBuilder& mesh) {
  mesh.Glowing(Color::Hex(0xF2FAFF)).Sphere({0, 0.4f, 0}, {1.3f, 1.15f, 1}, 20);
  mesh.Mirrored([&] { mesh.Sphere({1.2f, 0, 0}, {1.1f, 0.72f, 1}, 20); });
}

void Pine(MeshBuilder& mesh, Vec3 base, float size, Color color) {
  mesh.At(base, Vec3(0), Vec3(size), [&] {
    mesh.Colored(kBark).Cylinder({0, -0.5f, 0}, 0.22f, 1.4f, 6).Colored(color);
    // The radii are 1.25, 0.97 and 0.69. Each cone is 1.6 high but starts just 0.8 above the one
    // before, so they overlap by half and hide the trunk.
    for (const float tier : {0.f, 1.f, 2.f})
      mesh.Cone({0, 0.7f + 0.8f * tier, 0}, 1.25f - 0.28f * tier, 1.6f, 7);
  });
}

void Land(MeshBuilder& mesh) {
  mesh.Colored(kGrass).Patch(RectangleOutline({0, -8}, {200, 46}), 0);
  for (int i = -4; i <= 4; ++i) {
    // Masking the lowest bit gives 1 for negative odd numbers too, where i % 2 would give -1 and
    // shrink the hills instead of raising them.
    const auto odd = static_cast<float>(i & 1);
    mesh.Colored(Color::Hex(0x8FD8C0)).Sphere({11.f * i - 6, -3, 24}, {8, 6 + 2 * odd, 4}, 24);
    mesh.Colored(Color::Hex(0x69C273)).Sphere({10.f * i - 1, -1, 16}, {7.5f, 2.6f + odd, 4}, 24);
    Pine(mesh, {6.1f * i - 3.9f, 0, 7 + 4 * odd}, 1.2f, Color::Hex(i & 1 ? 0x2F9E63 : 0x3FB067));
  }
  // The radius grows from 3, just outside the pipe's rim of 2.3, to about 12.6 at the last spot,
  // so nothing sprouts inside the lower pipe.
  for (int i = 0; i < 60; ++i) {
    // The golden angle scatters them evenly.
    const Vec3 spot =
        Vec3(std::cos(2.4f * i), 0, std::sin(2.4f * i)) * (3 + 1.25f * std::sqrt(static_cast<float>(i)));
    // A third of the spots become flowers and the rest tufts of grass. Multiples of 3 alternate
    // between even and odd, so the flowers alternate too: pink at 0, white at 3, pink at 6.
    if (i % 3 == 0) {
      mesh.Colored(i % 2 ? kWhite : Color::Hex(0xFF9EC7)).Sphere(spot, {0.26f, 0.12f, 0.26f}, 8);
      mesh.Colored(kBrass).Sphere(spot + kUp * 0.1f, Vec3(0.1f), 6);
    } else {
      mesh.Colored(kGrass.Darker(0.15f))
          .Cone(spot, 0.13f, 0.45f, 4)
          .Cone(spot + kRight * 0.2f, 0.11f, 0.3f, 4);
    }
  }
}

// Its mouth is at the origin and opens upwards.
void Pipe(MeshBuilder& mesh, float length) {
  // The tube ends 0.1 short of the mouth, inside the brass rim. A zone 2.6 wide and 2.3 deep has a
  // half diagonal of about 1.74, so it passes through the rim's inner radius of 1.9 without
  // touching.
  mesh.Colored(kPipe).Cylinder({0, -length, 0}, 1.95f, length - 0.1f, 28);
  mesh.Colored(kBrass).Lathe(
      {0, -0.8f, 0},
      {{1.9f, 0}, {2.2f, 0}, {2.3f, 0.1f}, {2.3f, 0.7f}, {2.2f, 0.8f}, {1.9f, 0.8f}, {1.9f, 0.6f}}, 28);
  // This dark disc makes the pipe look deep and hides what is inside it. It is slightly wider than
  // the rim's inner radius, 1.92 against 1.9, so no ring of light shows around it.
  mesh.Glowing(kDark).Patch(EllipseOutline({0, 0}, Vec2(1.92f), 28), -0.08f);
  mesh.Colored(kBrass.Darker(0.2f));
  for (int bolt = 0; bolt < 12; ++bolt) {
    // Twelve steps of 30 degrees close the circle. The centres lie at 2.28, just within the rim's
    // 2.3, so that about half of each bolt sticks out.
    mesh.At(Vec3(0), {0, 30.f * bolt, 0}, [&] { mesh.Sphere({0, -0.4f, 2.28f}, Vec3(0.14f), 8); });
  }
}

void Pipes(MeshBuilder& mesh) {
  mesh.At({0, kLowerMouth, 0}, [&] { Pipe(mesh, 3); });
  // Half a turn about x makes the mouth face down and sends the tube up from -3.3 to 26.7.
  mesh.At({0, kUpperMouth, 0}, {180, 0, 0}, [&] { Pipe(mesh, 30); });
}

// Facing -z, with his feet at the origin.
void Lumberjack(MeshBuilder& mesh) {
  mesh.Mirrored([&] {
    mesh.Colored(kBark.Darker(0.4f)).Box({0.45f, 0.2f, -0.15f}, {0.65f, 0.4f, 1}, 0.15f);
    mesh.Colored(Color::Hex(0x3566B8)).Box({0.42f, 0.8f, 0}, {0.68f, 1, 0.7f}, 0.15f);
    mesh.Box({0.42f, 2, 0}, {0.22f, 1.65f, 1.36f}, 0.08f);
    mesh.Colored(kDark).Sphere({0.3f, 3.72f, -0.74f}, {0.1f, 0.14f, 0.08f});
  });
  // The sleeve and hand are drawn on one side only, outside the mirrored part. The other arm is
  // the separate mesh from AddArm, which has to move.
  mesh.Colored(kShirt)
      .Box({0, 1.95f, 0}, {1.8f, 1.6f, 1.3f}, 0.35f)
      .Sphere({1.05f, 2, 0}, {0.32f, 0.7f, 0.34f});
  mesh.Colored(kSkin).Box({0, 3.5f, 0}, {1.55f, 1.5f, 1.5f}, 0.4f).Sphere({1.1f, 1.3f, 0}, Vec3(0.28f));
  mesh.Colored(Color::Hex(0xF59B80)).Sphere({0, 3.48f, -0.85f}, Vec3(0.2f));
  mesh.Colored(kBeard).Box({0, 2.95f, -0.25f}, {1.65f, 0.95f, 1.3f}, 0.38f);
  mesh.Colored(kWhite).Box({0, 3.1f, -0.88f}, {0.45f, 0.13f, 0.1f}, 0.04f);
  mesh.Colored(kBrass).Sphere({0, 4.25f, 0}, {0.85f, 0.75f, 0.85f}, 14);
  mesh.Colored(kShirt).Cylinder({0, 3.98f, 0}, 0.98f, 0.34f, 16).Sphere({0, 5.1f, 0}, Vec3(0.27f));
}

void LumberjackOnStump(MeshBuilder& mesh) {
  // Working back from the shoulder puts the body where the separate arm joins it. The feet come
  // out at -11.65, which makes the stump 5.85 high above the ground at -17.5.
  const Vec3 feet = kShoulder + Vec3(0.55f, -2.35f, 0.9f);
  const float height = feet.y - kGround;
  mesh.Colored(kBark).Lathe({feet.x, kGround, feet.z},
                            {{2, 0}, {1.4f, 0.8f}, {1.25f, 2}, {1.3f, height - 0.02f}}, 7);
  for (const float ring : {0.f, 1.f, 2.f}) {
    // Each inner disc is 0.3 narrower and 0.01 higher than the one around it. At equal heights
    // their tops would lie in one plane and flicker.
    mesh.Colored(Color::Hex(ring == 1 ? 0xDDAE70 : 0xF3D09A))
        .Cylinder(feet - kUp * 0.1f, 1.32f - 0.3f * ring, 0.1f + 0.01f * ring, 14);
  }
  mesh.At(feet, {0, 28, 0}, [&] { Lumberjack(mesh); });
}

void AddCameraAndSun() {
  SceneObject& eye = Scene().Create("Main Camera").SetEuler(kViewEuler);
  // Stepping back along its own forward direction keeps the camera aimed at (1.6, -10.6, 0)
  // whatever the tilt. The angles must therefore be set before Forward is read.
  Camera& camera = eye.SetPosition(Vec3(1.6f, -10.6f, 0) - eye.Forward() * 44.f).Add<Camera>();
  camera.fieldOfView = 29;
  camera.narrowestAspect = 9.f / 16;
  camera.nearClip = 10;
  camera.farClip = 120;
  camera.background = Color::Hex(0x2E9BF0);
  // Leaves out the layer of the shop's item preview, so that the preview's objects do not show up
  // in the game's view.
  camera.layers = ~MaskOf(ItemPreview::kLayer);
  Sun& sun = Scene().Create("Sun").SetPosition({0, -13, 2}).SetEuler({36, 30, 0}).Add<Sun>();
  sun.lighting.ground = {0.74f, 0.74f, 0.78f};
  sun.shadowRadius = 18;
}

}  // namespace

void BuildMeadow() {
  AddCameraAndSun();
  SceneObject& meadow = Scene().Create("Meadow");
  AddMesh(meadow, "Sky", SharedMesh("cutter/sky", Sky), {.castsShadow = false});
  AddMesh(meadow, "Land", SharedMesh("cutter/land", Land), {}, kUp * kGround);
  AddMesh(meadow, "Pipes", SharedMesh("cutter/pipes", Pipes), {.castsShadow = false});
  AddMesh(meadow, "Lumberjack", SharedMesh("cutter/lumberjack", LumberjackOnStump));
  // Behind the cut line, which would be lost against marble and clouds.
  auto& rail = meadow.Add<LineRenderer>();
  // Shifted along the view direction, the wider rail stays centred behind the line on screen and
  // frames it in a dark border.
  const Vec3 behind = FromEuler(kViewEuler) * kForward * 0.16f;
  rail.from = kLineFrom + behind;
  rail.to = kLineTo + behind;
  rail.width = 0.28f;
  rail.color = kDark;
  for (const Vec3 place : {Vec3(-7, -7, 22), Vec3(7, -5, 26), Vec3(-6, -13.5f, 28)}) {
    SceneObject& cloud =
        AddMesh(meadow, "Cloud", SharedMesh("cutter/cloud", Cloud), {.castsShadow = false}, place).Object();
    // The duration grows with the depth, 11 at z = 22 and 14 at z = 28, over the same 3 units, so
    // the more distant clouds drift more slowly.
    TweenLocalMove(cloud, place + kRight * 3.f, place.z / 2).SetEase(Ease::InOutSine).PingPong();
  }
}

// Drawn in the shoulder's own space, so turning that object swings the sleeve and hand together.
// Both are placed from kHand, with the sleeve centred 35% of the way to it.
void AddArm(SceneObject& shoulder) {
  AddMesh(shoulder, "Arm", SharedMesh("cutter/arm", [](MeshBuilder& mesh) {
            mesh.Colored(kShirt)
                .Sphere(kHand * 0.35f, {0.68f, 0.34f, 0.34f})
                .Colored(kSkin)
                .Sphere(kHand, Vec3(0.34f));
          }));
}

}  // namespace kesto::example
