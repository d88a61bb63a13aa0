/*
 * Builds solids one at a time and compares their signed volume with a figure worked out by hand,
 * which tests size, closure and winding together. Another test nests placements and checks the
 * bounds of what was built. Both read the geometry through Take once building is done.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace kesto {
namespace {

// Comes out right only for a closed surface whose triangles all face outwards.
float Volume(const Geometry& geometry) {
  const auto corner = [&](size_t i) {
    // For a closed surface the shift cancels out. Without it a missing face whose plane runs
    // through the origin would add nothing and go unnoticed.
    return geometry.vertices[geometry.indices[i]].position + Vec3(3, 5, 7);
  };
  float volume = 0;
  for (size_t i = 0; i < geometry.indices.size(); i += 3)
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
  const MeshBuilder::Outline ell = {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}};
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    float volume;
  } cases[] = {
      {"box",
       [](auto& mesh) {
         mesh.Box({1, 2, 3}, {2, 3, 4});
       },
       24},
      {"bevelled box",
       [](auto& mesh) {
         mesh.Box({1, 2, 3}, Vec3(2), 0.5f);
       },
       5.667f},
      {"beam",
       [](auto& mesh) {
         mesh.Beam({0, 0, 0}, {3, 4, 0}, 2);
       },
       20},
      {"upright beam",
       [](auto& mesh) {
         mesh.Beam({0, 0, 0}, {0, 4, 0}, 1);
       },
       4},
      {"concave extrusion", [&](auto& mesh) { mesh.Extrude(ell, 2); }, 10},
      {"bevelled prism",
       [](auto& mesh) {
         // The bevel cuts both ends: a middle of 16 and two frustums from 4 by 4 to 2 by 2, each
         // 28 / 3, make 34.667.
         mesh.Prism(RectangleOutline({0, 0}, {4, 4}), 0, 3, 1);
       },
       34.667f},
      {"cylinder",
       [](auto& mesh) {
         mesh.Cylinder({1, 1, 1}, 1, 2, 12);
       },
       6},
      {"faceted cone",
       [](auto& mesh) {
         mesh.Cone({0, 0, 0}, 1, 3, 4);
       },
       2},
      {"sphere",
       [](auto& mesh) {
         mesh.Sphere({0, 0, 0}, {1, 2, 0.5f}, 64);
       },
       4.18f},
      {"mirrored", [](auto& mesh) { mesh.Mirrored([&] {
                                      // The copy has to be wound the other way round, or it would
                                      // count as -1 and the sum be 0.
                                      mesh.Box({2, 0, 0}, Vec3(1));
                                    }); }, 2},
  };
  for (const auto& [name, build, volume] : cases) {
    MeshBuilder mesh;
    build(mesh);
    EXPECT_NEAR(Volume(mesh.Take()), volume, 0.02f) << name;
  }
}

TEST(MeshBuilder, PlacementsNestAndEnd) {
  MeshBuilder mesh;
  mesh.At({10, 0, 0}, {0, 90, 0}, [&] {
    // The turn takes local z to world x, so the outline, from -3 to 3 about z 5, ends at 10 + 5 +
    // 3 = 18.
    mesh.At({0, 0, 5}, [&] { mesh.Extrude(RectangleOutline({0, 1}, {6, 2}), 1); });
  });
  mesh.Box(Vec3(0), Vec3(0.2f));
  Bounds bounds;
  for (const Vertex& vertex : mesh.Take().vertices) bounds.Include(vertex.position);
  EXPECT_LT(glm::distance(bounds.max, {18, 2, 0.5f}), 1e-4f);
  EXPECT_LT(glm::distance(bounds.min, {-0.1f, -0.1f, -0.5f}), 1e-4f);
}

}  // namespace
}  // namespace kesto
