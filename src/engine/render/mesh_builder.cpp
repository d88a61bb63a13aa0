/*
 * Turns solids into one growing list of vertices and triangles. Every shape ends in AddVertex,
 * which applies the current style and placement, and in AddTriangle, which settles the winding.
 * Placed swaps in a combined placement while a callback runs and then restores the old one, so
 * placements nest. Extrude and Beam are a Prism and a Box under a placement of their own, while
 * Cylinder, Cone and Sphere are profiles given to Lathe.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <numeric>

#include <glm/ext/matrix_transform.hpp>

namespace kesto {
namespace {

using Outline = MeshBuilder::Outline;

// Neighbouring edges whose normals agree more than this are shaded as one curve.
constexpr float kSmoothCosine = 0.64f;
// Agrees with kSmoothCosine: the normals of eight sides stand 45 degrees apart, with a cosine of
// 0.71, and those of seven 51 degrees apart, with a cosine of 0.62.
constexpr int kFewestSmoothSides = 8;

// Positive when b points to the left of a.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 OnCircle(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  return {std::cos(angle), std::sin(angle)};
}

// To the right of the edge, which is outwards for an anticlockwise outline.
Vec2 EdgeNormal(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

// Both edges at a corner arrive at the same sum, so the shading runs on across it. At a right
// angle the cosine is 0, each edge keeps its own normal, and the corner looks hard.
Vec2 Smoothed(Vec2 normal, Vec2 neighbour) {
  return glm::dot(normal, neighbour) > kSmoothCosine ? glm::normalize(normal + neighbour) : normal;
}

Outline Anticlockwise(Outline outline) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-4f; };
  // Points that coincide would make an edge without a direction, and its normal would be NaN. The
  // last point may also repeat the first, which unique does not see.
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
  float area = 0;
  // Sums up to twice the signed area. The unit square from (0, 0) by way of (1, 0) gives 2 and
  // stays as it is; walked the other way it gives -2 and is reversed.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

// Clips the ears of an anticlockwise polygon.
std::vector<std::array<uint32_t, 3>> Triangulate(const Outline& outline) {
  // The points not yet cut off, as indices into the outline and in its order.
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto cornerAt = [&](size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  const auto isEar = [&](std::array<uint32_t, 3> corner) {
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // An ear turns left and has no other remaining point inside it or on its border.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](uint32_t other) {
             const Vec2 p = outline[other];
             return std::ranges::count(corner, other) == 0 && Cross(b - a, p - a) >= 0 &&
                    Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
  };

  std::vector<std::array<uint32_t, 3>> triangles;
  while (left.size() >= 3) {
    // The search settles for the last corner when it finds no ear. Each round therefore removes
    // one point and the loop ends for any input: n points give n - 2 triangles, and fewer than
    // three give none.
    size_t ear = 0;
    while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
    triangles.push_back(cornerAt(ear));
    left.erase(left.begin() + ear);
  }
  return triangles;
}

}  // namespace

MeshBuilder& MeshBuilder::Use(Color color, float paint, float glow) {
  _style = {.color = color, .paint = paint, .glow = glow};
  return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 euler, Vec3 scale, const Parts& parts) {
  return Placed(glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(euler)), scale),
                parts);
}

MeshBuilder& MeshBuilder::Placed(const Mat4& placement, const Parts& parts) {
  const Mat4 outer = _placement;
  const glm::mat3 outerNormals = _normalPlacement;
  // The new placement goes on the right, so it acts on a point before the outer one does.
  _placement = outer * placement;
  // The inverse transpose keeps normals upright on their surfaces under uneven scaling. It needs a
  // matrix that can be inverted, so no scale may be 0.
  _normalPlacement = glm::transpose(glm::inverse(glm::mat3(_placement)));
  parts();
  _placement = outer;
  _normalPlacement = outerNormals;
  return *this;
}

MeshBuilder& MeshBuilder::Mirrored(const Parts& parts) {
  // The parts may change the style, and the mirrored run must begin with the same one as the
  // first.
  const Vertex style = _style;
  parts();
  _style = style;
  return At(Vec3(0), Vec3(0), {-1, 1, 1}, parts);
}

MeshBuilder& MeshBuilder::Deformed(const std::function<void(Vertex&)>& change, const Parts& parts) {
  // An index rather than an iterator, because the parts may make the vector reallocate. Triangles
  // are wound before `change` runs, and normals are not worked out again after it.
  const size_t first = _geometry.vertices.size();
  parts();
  std::for_each(_geometry.vertices.begin() + first, _geometry.vertices.end(), change);
  return *this;
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal) {
  // Copies the whole style, of which only the position and the normal are then replaced.
  Vertex& vertex = _geometry.vertices.emplace_back(_style);
  vertex.position = _placement * Vec4(position, 1);
  vertex.normal = glm::normalize(_normalPlacement * normal);
  return _geometry.vertices.size() - 1;
}

// The vertex normals decide the winding, so that no shape has to mind mirroring.
void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vertex &first = _geometry.vertices[a], &second = _geometry.vertices[b],
               &third = _geometry.vertices[c];
  const Vec3 front = glm::cross(second.position - first.position, third.position - first.position);
  // Drops triangles without area. Shapes rely on this where points coincide, as at the tip of a
  // cone or along an edge with no bevel.
  if (glm::dot(front, front) < 1e-12f) return;
  if (glm::dot(front, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
  _geometry.indices.insert(_geometry.indices.end(), {a, b, c});
}

// The corners must follow one another around the quad, which is split from a to c.
void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, float bevel) {
  const Vec3 half = size / 2.f;
  // Keeps opposite bevels from crossing: a box of size (2, 1, 0.3) gets at most 0.15.
  bevel = std::min({bevel, half.x, half.y, half.z});
  // Three vertices to a corner, one on each of its faces. A corner's bits choose its sides.
  const uint32_t first = _geometry.vertices.size();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 side = Bounds{Vec3(-1), Vec3(1)}.Corner(corner);
    for (int axis = 0; axis < 3; ++axis) {
      Vec3 normal(0);
      normal[axis] = side[axis];
      // Lies on the full size along its own axis and a bevel short of it on the other two. With
      // size 2 and bevel 0.1, corner 7 has (1, 0.9, 0.9) on its x face.
      AddVertex(center + side * (half - bevel) + normal * bevel, normal);
    }
  }
  const auto at = [first](int corner, int axis) { return first + corner * 3 + axis; };
  for (int corner = 0; corner < 8; ++corner) {
    // Cuts off the corner between its three faces. Without a bevel the three points coincide and
    // nothing is added.
    AddTriangle(at(corner, 0), at(corner, 1), at(corner, 2));
    for (int axis = 0; axis < 3; ++axis) {
      const int next = (axis + 1) % 3, last = (axis + 2) % 3;
      const int along = 1 << axis, u = 1 << next, v = 1 << last;
      // Only a corner with both bits clear starts a face, which happens twice for each axis and so
      // makes six faces.
      if (!(corner & (u | v)))
        AddQuad(at(corner, axis), at(corner | u, axis), at(corner | u | v, axis), at(corner | v, axis));
      // The strip along an edge parallel to `axis`, between the two faces that meet there. Four
      // corners for each axis make twelve strips.
      if (!(corner & along))
        AddQuad(at(corner, next), at(corner, last), at(corner | along, last), at(corner | along, next));
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness) {
  const Vec3 along = glm::normalize(to - from);
  // A look direction needs an up vector that is not parallel to it, so a nearly vertical beam
  // takes another. The two ends must differ, or there is no direction at all.
  const Mat4 turn = glm::mat4_cast(LookRotation(along, std::abs(along.y) > 0.99f ? kForward : kUp));
  return Placed(glm::translate(Mat4(1), (from + to) / 2.f) * turn, [&] {
    Box(Vec3(0), {thickness, thickness, glm::distance(from, to)});
  });
}

MeshBuilder& MeshBuilder::Extrude(const Outline& side, float width, float bevel) {
  // Takes a plan's x to z, its z to y, and its height to x.
  const Mat4 onItsSide(Vec4(kForward, 0), Vec4(kRight, 0), Vec4(kUp, 0), Vec4(0, 0, 0, 1));
  // A side point (z, y) of (2, 3) at height h of the prism ends up at (h, 3, 2).
  return Placed(onItsSide, [&] { Prism(side, -width / 2, width / 2, bevel); });
}

MeshBuilder& MeshBuilder::Prism(const Outline& plan, float bottom, float top, float bevel) {
  const Outline outline = Anticlockwise(plan);
  const size_t count = outline.size();
  const auto normalOf = [&](size_t edge) {
    return EdgeNormal(outline[edge % count], outline[(edge + 1) % count]);
  };

  Outline inset;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = normalOf(i + count - 1), after = normalOf(i);
    // Moves the corner inwards so that both its edges shift by the bevel: between the normals (1,
    // 0) and (0, 1), a bevel of 0.1 takes (1, 1) to (0.9, 0.9). The floor of 0.3 limits how far a
    // very sharp corner can move.
    inset.push_back(outline[i] - (before + after) * bevel / std::max(0.3f, 1 + glm::dot(before, after)));
  }
  // Corner i of the plan is vertex i of each face, which the triangles and the bevel strips below
  // count on.
  const uint32_t topFace = _geometry.vertices.size(), bottomFace = topFace + count;
  for (const Vec2 point : inset) AddVertex({point.x, top, point.y}, kUp);
  for (const Vec2 point : inset) AddVertex({point.x, bottom, point.y}, kDown);
  for (const auto [a, b, c] : Triangulate(inset)) {
    for (const uint32_t face : {topFace, bottomFace}) AddTriangle(face + a, face + b, face + c);
  }

  // Adds the wall's lower vertex at a corner, then the upper one.
  const auto addWallEdge = [&](size_t corner, Vec2 normal) {
    const Vec2 point = outline[corner];
    AddVertex({point.x, bottom + bevel, point.y}, {normal.x, 0, normal.y});
    // Returns the index of the lower vertex; the upper one is always the next.
    return AddVertex({point.x, top - bevel, point.y}, {normal.x, 0, normal.y}) - 1;
  };
  for (size_t i = 0; i < count; ++i) {
    const size_t next = (i + 1) % count;
    // Each wall gets vertices of its own, as a hard corner needs a different normal on either
    // side.
    const uint32_t start = addWallEdge(i, Smoothed(normalOf(i), normalOf(i + count - 1)));
    const uint32_t end = addWallEdge(next, Smoothed(normalOf(i), normalOf(next)));
    AddQuad(start, end, end + 1, start + 1);
    // The strips run from the wall's normals to the faces' normals, which makes the bevel look
    // round. Without a bevel they have no area and drop out.
    AddQuad(start + 1, end + 1, topFace + next, topFace + i);
    AddQuad(start, end, bottomFace + next, bottomFace + i);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const Outline& profile, int sides) {
  const bool faceted = sides < kFewestSmoothSides;
  const auto normalOf = [&](size_t edge) { return EdgeNormal(profile[edge], profile[edge + 1]); };
  // Bands share no vertices. Where two of them should look smooth, equal normals on both sides
  // hide the seam.
  for (size_t edge = 0; edge + 1 < profile.size(); ++edge) {
    Vec2 lower = normalOf(edge), upper = lower;
    if (!faceted && edge > 0) lower = Smoothed(lower, normalOf(edge - 1));
    if (!faceted && edge + 2 < profile.size()) upper = Smoothed(upper, normalOf(edge + 1));

    // Adds the band's lower vertex at one angle, then the upper one.
    const auto addSeam = [&](float side, float shadedAs) {
      const auto turned = [&](Vec2 point, float by) {
        const Vec2 around = OnCircle(by / sides) * point.x;
        return Vec3(around.x, point.y, around.y);
      };
      AddVertex(base + turned(profile[edge], side), turned(lower, shadedAs));
      return AddVertex(base + turned(profile[edge + 1], side), turned(upper, shadedAs)) - 1;
    };
    // A smooth band reuses each seam for the next side. A faceted one adds two seams for each
    // side, both shaded as its middle, so that the side looks flat.
    uint32_t end = faceted ? 0 : addSeam(0, 0);
    for (int side = 0; side < sides; ++side) {
      const uint32_t start = faceted ? addSeam(side, side + 0.5f) : end;
      // The position wraps round to side 0, so the last seam lies exactly on the first and leaves
      // no gap.
      end = addSeam((side + 1) % sides, side + (faceted ? 0.5f : 1));
      AddQuad(start, end, end + 1, start + 1);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides) {
  // The profile begins and ends on the axis, which closes the bottom and the top. The rims stay
  // hard, as their edges meet at right angles.
  return Lathe(base, {{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float radius, float height, int sides) {
  return Lathe(base, {{0, 0}, {radius, 0}, {0, height}}, sides);
}

MeshBuilder& MeshBuilder::Sphere(Vec3 center, Vec3 radii, int sides) {
  const int bands = (sides + 1) / 2;
  Outline halfCircle;
  // Runs from a quarter turn below to a quarter turn above, so from (0, -1) to (0, 1). Ten sides
  // give five bands of 36 degrees each.
  for (int i = 0; i <= bands; ++i) halfCircle.push_back(OnCircle(0.5f * i / bands - 0.25f));
  return At(center, Vec3(0), radii, [&] { Lathe(Vec3(0), halfCircle, sides); });
}

MeshBuilder& MeshBuilder::Patch(const Outline& plan, float y) {
  const Outline outline = Anticlockwise(plan);
  const uint32_t first = _geometry.vertices.size();
  for (const Vec2 point : outline) AddVertex({point.x, y, point.y}, kUp);
  for (const auto [a, b, c] : Triangulate(outline)) AddTriangle(first + a, first + b, first + c);
  return *this;
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners, Vec3 outward) {
  // The first three corners must not lie on one line, or the normal has no direction. The length
  // does not matter, since AddVertex normalizes it.
  const Vec3 normal = glm::cross(corners.at(1) - corners[0], corners.at(2) - corners[0]);
  const uint32_t first = _geometry.vertices.size();
  for (const Vec3 corner : corners) AddVertex(corner, glm::dot(normal, outward) < 0 ? -normal : normal);
  // A fan around the first corner, which covers the face correctly only if it is convex.
  for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
  return *this;
}

Outline RectangleOutline(Vec2 center, Vec2 size) {
  const Vec2 low = center - size / 2.f, high = center + size / 2.f;
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Outline EllipseOutline(Vec2 center, Vec2 radii, int sides) {
  Outline outline;
  // Stops one step short of the full turn, so the first point is not repeated.
  for (int i = 0; i < sides; ++i) outline.push_back(center + radii * OnCircle(static_cast<float>(i) / sides));
  return outline;
}

Outline Rounded(const Outline& outline, float radius, int steps) {
  Outline rounded;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 corner = outline[i];
    const auto towards = [&](size_t other) {
      const Vec2 edge = outline[other % outline.size()] - corner;
      // Each corner takes at most 0.45 of an edge, so the curves at its two ends never meet. On an
      // edge of length 1, a radius of 0.6 is cut to 0.45.
      return corner + edge * std::min(0.45f, radius / glm::length(edge));
    };
    const Vec2 from = towards(i + outline.size() - 1), to = towards(i + 1);
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A quadratic curve from `from` to `to` that is pulled towards the corner. Every corner
      // becomes `steps` + 1 points, and `steps` must be at least 1 because t divides by it.
      rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  return rounded;
}

}  // namespace kesto
