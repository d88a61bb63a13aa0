/*
 * Times the drawing of a lit scene under a HUD. A ground, a sun and a grid of boxes are built
 * once, then every timed frame turns the boxes by another degree, while TimeFrames steps the world
 * and reports the median and the slow end.
 */
#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/sun.h"
#include "engine/ui/builders.h"
#include "frame_timing.h"

namespace kesto {
namespace {

// Answers the object that carries them all.
SceneObject& AddShadowedBoxes(int count) {
  SceneObject& eye = Scene().Create("Camera").SetPosition({0, 50, -50}).SetEuler({45, 0, 0});
  Camera& camera = eye.Add<Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 30;
  Scene().Create("Sun").SetEuler({55, 40, 0}).Add<Sun>().shadowRadius = 45;
  Scene().Create("Ground").Add<MeshRenderer>(SharedMesh("bench ground", [](MeshBuilder& mesh) {
    mesh.Patch(RectangleOutline({0, 0}, {100, 100}), 0);
  }));

  const MeshPtr box = SharedMesh("bench box", [](MeshBuilder& mesh) { mesh.Box({0, 1, 0}, Vec3(2), 0.2f); });
  SceneObject& boxes = Scene().Create("Boxes");
  // Ten boxes to a row: x runs from -14.4 to 14.4 and, by integer division, z grows by 5 a row, so
  // 150 boxes reach from -35 to 35. Each step adds one to the red byte, giving every box its own
  // colour; from index 198 on it would overflow that byte.
  for (int i = 0; i < count; ++i)
    AddMesh(boxes, "Box", box, {.color = Color::Hex(0x3AA0FF + i * 0x10000)},
            {i % 10 * 3.2f - 14.4f, 0, i / 10 * 5 - 35});
  return boxes;
}

// Built once and left unchanged, so its widgets add their drawing to each frame but no changes of
// their own.
void AddHud() {
  using namespace ui;
  Rect& hud = AddSafeArea(CreateCanvas("HUD"));
  AddLabel(hud, "Level 12", kHudText).At(kTop, {0, -90});
  AddCounter(hud, "coin", "1250").At(kTopRight, {-kMargin, -76});
  auto& buttons = AddColumn(hud).At(kTopLeft, {kMargin, -kMargin});
  for (const char* icon : {"pause", "replay", "cart"}) AddIconButton(buttons, icon);
  AddButton(hud, "Rotate", kGreen, "autorenew").At(kBottom, {0, kMargin});
}

// Everything turns, so that no frame can reuse the one before.
void DrawShadowedObjects(benchmark::State& state) {
  test::World world;
  const SceneObject& boxes = AddShadowedBoxes(150);
  AddHud();
  int degrees = 0;
  TimeFrames(state, world, [&] {
    ++degrees;
    for (SceneObject* box : boxes.Children()) box->SetLocalEuler({0, degrees, 0});
  });
}
BENCHMARK(DrawShadowedObjects)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

}  // namespace
}  // namespace kesto
