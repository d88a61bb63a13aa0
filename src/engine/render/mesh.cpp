/*
 * Keeps one mesh per name in a map that lasts as long as the process, and defines the basic shapes
 * through it.
 */
#include "engine/render/mesh.h"

#include <unordered_map>

#include "engine/render/mesh_builder.h"

namespace kesto {

MeshPtr SharedMesh(const std::string& name, std::function<void(MeshBuilder&)> build) {
  static std::unordered_map<std::string, MeshPtr> meshes;
  // A reference into the map, so the assignment below fills the entry. When the name is already
  // known, the new `build` is dropped unused.
  MeshPtr& mesh = meshes[name];
  if (mesh) return mesh;
  return mesh = std::make_shared<Mesh>([build = std::move(build)] {
           // A fresh builder for each run, as a mesh may be built again.
           MeshBuilder builder;
           build(builder);
           return builder.Take();
         });
}

MeshPtr CubeMesh() {
  return SharedMesh("cube", [](MeshBuilder& mesh) { mesh.Box(Vec3(0), Vec3(1)); });
}

MeshPtr SphereMesh() {
  return SharedMesh("sphere", [](MeshBuilder& mesh) { mesh.Sphere(Vec3(0), Vec3(0.5f)); });
}

MeshPtr CylinderMesh() {
  return SharedMesh("cylinder", [](MeshBuilder& mesh) { mesh.Cylinder({0, -0.5f, 0}, 0.5f, 1); });
}

}  // namespace kesto
