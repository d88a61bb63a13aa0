/*
 * Registers an intact body, a wreck and a set of wheels for each car model. Bodies and wrecks are
 * meshes made by the model's own function, the wreck's with its vertices displaced; the wheels are
 * built on the scene object from the model's axles.
 */
#include "game/art/cars/car_templates.h"

#include <fmt/format.h>

#include "engine/render/drawable.h"
#include "engine/scene/scene_graph.h"
#include "game/art/cars/car_models.h"
#include "game/art/palette.h"
#include "game/art/shapes.h"

namespace kesto::tow::art {
namespace {

// Folds the nose, twists and sags the rest, and leaves rust and dead lamps.
void Crumple(Vertex& vertex) {
  Vec3& at = vertex.position;
  // The nose counts from 0 at z 0.8 to 1 at z 2.8, the height from 0 on the road to 1 at y 3. Both
  // are taken before the vertex moves. A point at (0, 1.5, 2.68) shifts by about (0.1, 0.07,
  // -0.47).
  const float nose = Clamp01((at.z - 0.8f) / 2), height = Clamp01(at.y / 3);
  const float dent = std::sin(at.z * 2.3f + at.x * 1.1f + 1);
  // Multiplying by vertex.paint keeps rust off unpainted parts.
  vertex.color =
      vertex.color.Mixed(Color::Hex(0xB9764A), vertex.paint * Clamp01(dent) * 0.8f).Darker(0.45f * nose);
  vertex.glow = 0;
  at += Vec3(0.4f * height * height, nose * height * 0.9f - 0.2f - height * (0.3f + 0.16f * at.x),
             -nose * (0.5f + 0.22f * at.x));
}

void BuildWreck(MeshBuilder& mesh, const CarModel& model) {
  mesh.Deformed(Crumple, [&] { model.body(mesh, model); });
  // The wheels lean, and rest on the road with their lowest rims.
  mesh.Mirrored([&] {
    // Outside Deformed, so the wheel stays round. The height follows from the lean: 0.68 * cos 28
    // + 0.275 * sin 28 is about 0.73. Change them together.
    mesh.At({1.6f, 0.73f, model.rear.z}, {0, -10, 28}, [&] { AddWheel(mesh, 0.68f, 0.55f); });
  });
  mesh.At({1.6f, 0.39f, 1.5f}, {0, 0, 78}, [&] { AddWheel(mesh, 0.68f, 0.5f); });
  mesh.At({1.75f, 0, -3.1f}, [&] { AddTrafficCone(mesh); });
  // A sprung bonnet.
  mesh.Painted(kWhite.Darker(0.35f)).At({0, 2.2f, 1.7f}, {-48, 8, 10}, [&] {
    mesh.Box(Vec3(0), {2.3f, 0.12f, 1.4f});
  });
}

void RegisterBody(const std::string& name, const std::function<void(MeshBuilder&)>& build) {
  // The mesh is fetched once, at registration, and shared by the objects made from the template.
  Scene().RegisterTemplate(
      name, [mesh = SharedMesh(name, build)](SceneObject& body) { body.Add<MeshRenderer>(mesh); });
}

}  // namespace

void RegisterCarTemplates() {
  for (const CarModel& model : CarModels()) {
    const std::string folder = fmt::format("cars/{}/", model.name);
    // The lambdas refer to the table's entry, not to the loop variable, so they stay valid after
    // the loop.
    RegisterBody(folder + "body", [&model](MeshBuilder& mesh) { model.body(mesh, model); });
    RegisterBody(folder + "wreck", [&model](MeshBuilder& mesh) { BuildWreck(mesh, model); });
    Scene().RegisterTemplate(folder + "wheels", [&model](SceneObject& wheels) {
      AddAxle(wheels, model.rear);
      AddAxle(wheels, model.front);
    });
  }
}

}  // namespace kesto::tow::art
