/*
 * Models hats, sweets and prizes from simple solids and registers a still picture of each under
 * "goods/". The helpers at the top turn outlines about the y axis or repeat a part around it, and
 * the model functions combine them. A colour set on the builder holds for the parts that follow,
 * so the order of calls inside a model matters. The y axis points up.
 */
#include "example/screens/goods_pictures.h"

#include <iterator>

#include "engine/render/drawable.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/still_picture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/theme.h"

namespace kesto::example {
namespace {

using ui::kBlue, ui::kGreen, ui::kOrange, ui::kPurple, ui::kRed, ui::kYellow;

// The models face -z, where the camera stands.
constexpr int kSides = 32;
constexpr float kBrightening = 0.3f;
constexpr Color kPink = Color::Hex(0xFF8FC0), kDough = Color::Hex(0xE8AE62), kCream = Color::Hex(0xFFF4DC);
constexpr Color kSprinkles[] = {kYellow, kBlue, kWhite, kGreen};

// Part of an ellipse as a lathe's profile. The angles run from straight out, anticlockwise.
MeshBuilder::Outline Curve(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees) {
  constexpr int kSteps = 14;
  MeshBuilder::Outline points;
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = glm::radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / kSteps));
    // Keeps the profile from crossing the axis: a ring of radius 0.05 with a half width of 0.14
    // would reach -0.09 and is held at 0. The -100 leaves the heights of these models alone.
    points.push_back(glm::max(center + radii * Vec2(std::cos(angle), std::sin(angle)), Vec2(0, -100)));
  }
  return points;
}

// The arc runs from the rim, straight out at the base, up to the axis, so radii.y is the height.
// The underside stays open.
void Dome(MeshBuilder& mesh, Vec3 base, Vec2 radii) { mesh.Lathe(base, Curve({}, radii, 0, 90), kSides); }
// A closed ellipse at the given distance from the axis, so section holds half the tube's width and
// half its height.
void Ring(MeshBuilder& mesh, float y, float radius, Vec2 section) {
  mesh.Lathe({0, y, 0}, Curve({radius, 0}, section, -180, 180), kSides);
}
void Ball(MeshBuilder& mesh, Vec3 center, float radius) { mesh.Sphere(center, Vec3(radius), 20); }
// The profile goes from the axis out to an edge 0.04 beyond the radius and back, a closed plate
// 0.1 thick.
void Brim(MeshBuilder& mesh, float radius) {
  mesh.Lathe({}, {{0, -0.05f}, {radius, -0.05f}, {radius + 0.04f, 0}, {radius, 0.05f}, {0, 0.05f}}, kSides);
}

// Adds the part that many times, turned about the y axis.
void Around(MeshBuilder& mesh, int count, const std::function<void(int)>& part) {
  // Six parts stand at 0, 60 and so on to 300 degrees. A part has to place itself off the axis, or
  // the turned copies would fall on one spot.
  for (int i = 0; i < count; ++i) mesh.At({}, {0, 360.f * i / count, 0}, [&] { part(i); });
}

void Cap(MeshBuilder& mesh) {
  mesh.At({}, {0, 35, 0}, [&] {
    Dome(mesh.Colored(kGreen.Darker(0.1f)), {}, {1, 1.05f});
    Ring(mesh.Colored(kWhite), 0.3f, 0.95f, {0.03f, 0.09f});
    // The visor is an ellipse moved forward: it reaches 0.75 + 1.05 = 1.8 from the axis, against
    // the dome's 1.
    mesh.Colored(kOrange).Prism(EllipseOutline({0, -0.75f}, {0.88f, 1.05f}, kSides), -0.03f, 0.08f, 0.03f);
    Ball(mesh.Colored(kWhite), {0, 1.05f, 0}, 0.13f);
  });
}

void PartyHat(MeshBuilder& mesh) {
  constexpr int kBands = 6;
  // Radius and height at a band's lower edge: band 0 gives 0.8 and 0, band 3 gives 0.4 and 1, and
  // 6 is the tip at 0 and 2. Neighbours share an edge, so no gap shows.
  const auto edge = [](int band) { return Vec2(0.8f * (kBands - band) / kBands, 2.f * band / kBands); };
  for (int band = 0; band < kBands; ++band) {
    mesh.Colored(band % 2 == 0 ? kPink : kYellow).Lathe({}, {edge(band), edge(band + 1)}, kSides);
  }
  Ball(mesh.Colored(kBlue), {0, 2, 0}, 0.22f);
  Around(mesh, 16, [&](int) { Ball(mesh.Colored(kWhite), {0.8f, 0, 0}, 0.17f); });
}

void StrawHat(MeshBuilder& mesh) {
  Brim(mesh.Colored(Color::Hex(0xF6D27A)), 1.55f);
  Dome(mesh, {0, 0.3f, 0}, {0.85f, 0.7f});
  mesh.Colored(kGreen.Darker(0.1f)).Cylinder({}, 0.88f, 0.34f, kSides);
  // The petals lie flat around the y axis; the tilt of -80 degrees stands the flower up against
  // the front.
  mesh.At({0.45f, 0.3f, -0.8f}, {-80, -28, 0}, [&] {
    Around(mesh, 6, [&](int) { mesh.Colored(kWhite).Sphere({0.2f, 0, 0}, {0.15f, 0.05f, 0.1f}); });
    Ball(mesh.Colored(kOrange), {}, 0.11f);
  });
}

void TopHat(MeshBuilder& mesh) {
  Brim(mesh.Colored(Color::Hex(0x3D4668)), 1.2f);
  mesh.Lathe({}, {{0.7f, 0}, {0.82f, 1.5f}, {0.77f, 1.56f}, {0, 1.56f}}, kSides);
  mesh.Colored(kRed).Cylinder({}, 0.76f, 0.42f, kSides);
  mesh.Colored(kYellow).Box({0, 0.24f, -0.76f}, {0.36f, 0.34f, 0.1f}, 0.04f);
}

void VikingHelmet(MeshBuilder& mesh) {
  Dome(mesh.Colored(Color::Hex(0xB4C2D8)), {}, {1, 1.15f});
  mesh.Colored(Color::Hex(0x9A6436)).Cylinder({0, -0.1f, 0}, 1.05f, 0.36f, kSides);
  Around(mesh, 12, [&](int) { Ball(mesh.Colored(kYellow), {1.03f, 0.08f, 0}, 0.08f); });
  mesh.Colored(kYellow).Cone({0, 1.1f, 0}, 0.16f, 0.35f);
  // Lifts a horn by the cube of its distance beyond 0.7: nothing at the root, 0.9 cubed times 1.5,
  // or about 1.1, at the tip. The absolute value makes it serve the mirrored horn too.
  const auto bend = [](Vertex& vertex) {
    vertex.position.y += std::pow(std::abs(vertex.position.x) - 0.7f, 3.f) * 1.5f;
  };
  mesh.Colored(kCream).Deformed(bend, [&] {
    mesh.Mirrored([&] {
      mesh.At({0.7f, 0.6f, 0}, {0, 0, -90}, [&] { mesh.Lathe({}, Curve({}, {0.28f, 0.9f}, 0, 90), 16); });
    });
  });
}

void WizardHat(MeshBuilder& mesh) {
  // The shift grows with the fourth power of the height: about 0.04 at 1 and 0.6 at the tip, 2.
  // The dots are inside the deformation to move with the cone.
  const auto droop = [](Vertex& vertex) { vertex.position.x += std::pow(vertex.position.y / 2, 4.f) * 0.6f; };
  Brim(mesh.Colored(kPurple), 1.35f);
  mesh.Deformed(droop, [&] {
    mesh.Lathe({}, {{0.8f, 0}, {0.56f, 0.6f}, {0.4f, 1}, {0.28f, 1.3f}, {0.18f, 1.6f}, {0.1f, 1.8f}, {0, 2}},
               kSides);
    for (const Vec3 dot :
         {Vec3(-0.2f, 0.65f, -0.5f), Vec3(0.22f, 0.9f, -0.38f), Vec3(-0.05f, 1.25f, -0.29f)}) {
      Ball(mesh.Colored(kYellow), dot, 0.08f);
    }
  });
  // Outside the deformation, so its x repeats the tip's shift of 0.6.
  Ball(mesh, {0.6f, 2, 0}, 0.13f);
  mesh.Lathe({}, {{0.83f, 0}, {0.7f, 0.33f}, {0.6f, 0.33f}}, kSides);
}

void ChefHat(MeshBuilder& mesh) {
  mesh.Colored(kWhite).Lathe({}, {{0.72f, 0}, {0.8f, 1}}, kSides);
  Around(mesh, 7, [&](int) { Ball(mesh, {0.62f, 1.2f, 0}, 0.5f); });
  Ball(mesh, {0, 1.4f, 0}, 0.6f);
  Ring(mesh.Colored(kRed), 0.12f, 0.72f, {0.05f, 0.14f});
}

void Crown(MeshBuilder& mesh) {
  Dome(mesh.Colored(kRed.Darker(0.1f)), {0, 0.3f, 0}, {0.9f, 0.8f});
  mesh.Colored(kYellow).Cylinder({}, 1, 0.55f, kSides);
  Ring(mesh.Colored(kWhite), 0, 1, Vec2(0.15f));
  Around(mesh, 8, [&](int i) {
    mesh.Colored(kYellow).At({0.93f, 0, 0}, [&] {
      mesh.Extrude({{-0.38f, 0.5f}, {0.38f, 0.5f}, {0, 1.25f}}, 0.12f, 0.02f);
    });
    Ball(mesh, {0.93f, 1.25f, 0}, 0.12f);
    Ball(mesh.Colored(i % 2 == 0 ? kBlue : kGreen), {0.98f, 0.37f, 0}, 0.12f);
  });
}

void Doughnut(MeshBuilder& mesh) {
  mesh.At({}, {-28, 0, 10}, [&] {
    Ring(mesh.Colored(kDough), 0, 0.75f, {0.42f, 0.36f});
    Ring(mesh.Colored(kPink), 0.11f, 0.75f, {0.39f, 0.3f});
    Around(mesh, 15, [&](int i) {
      mesh.Colored(kSprinkles[i % std::size(kSprinkles)]);
      // Sprinkle 4 takes colour 0, lies at 0.63 + 0.13 = 0.76 from the axis and is turned by 200
      // degrees in its place.
      mesh.At({0.63f + 0.13f * (i % 3), 0.4f, 0}, {0, 50.f * i, 0}, [&] {
        mesh.Box({}, {0.2f, 0.07f, 0.07f}, 0.03f);
      });
    });
  });
}

void Cupcake(MeshBuilder& mesh) {
  mesh.Colored(kBlue.Lighter(0.2f)).Lathe({}, {{0.55f, 0}, {0.8f, 0.8f}}, kSides);
  Around(mesh, 16, [&](int) { mesh.Colored(kBlue).Beam({0.55f, 0, 0}, {0.8f, 0.8f, 0}, 0.08f); });
  Dome(mesh.Colored(Color::Hex(0x8A5233)), {0, 0.78f, 0}, {0.9f, 0.35f});
  for (int tier = 0; tier < 3; ++tier) {
    // The tiers shrink from 0.56 to 0.36 and 0.16. The last radius is less than the half width of
    // 0.24, so Curve closes that ring at the axis.
    Ring(mesh.Colored(kCream), 1.08f + 0.24f * tier, 0.56f - 0.2f * tier, {0.24f, 0.19f});
  }
  Ball(mesh.Colored(kRed), {0, 1.85f, 0}, 0.21f);
}

void Lollipop(MeshBuilder& mesh) {
  mesh.At({}, {0, -15, -25}, [&] {
    mesh.Colored(kCream).Cylinder({0, -2, 0}, 0.09f, 1.3f);
    mesh.At({}, {-70, 0, 0}, [&] {
      const Color colors[] = {kRed, kYellow, kWhite, kGreen, kPink};
      for (int ring = 0; const Color color : colors) {
        // Radii run from 0.05 to 0.85 in steps of 0.2 with a half width of 0.14, so neighbours
        // overlap by 0.08.
        Ring(mesh.Colored(color), 0, 0.2f * ring++ + 0.05f, {0.14f, 0.18f});
      }
    });
  });
}

void IceCream(MeshBuilder& mesh) {
  mesh.At({}, {0, 0, -15}, [&] {
    mesh.Colored(kDough).Lathe({}, {{0, -1.4f}, {0.55f, 0}}, kSides);
    for (float y = 0; const Color flavour : {kPink, Color::Hex(0x9BE8C4)}) {
      Ball(mesh.Colored(flavour), {0, y + 0.25f, 0}, 0.55f);
      Around(mesh, 10, [&](int) { Ball(mesh, {0.48f, y, 0}, 0.18f); });
      y += 0.65f;
    }
    Ball(mesh.Colored(kRed), {0, 1.52f, 0}, 0.16f);
  });
}

void Gift(MeshBuilder& mesh) {
  mesh.At({}, {0, 35, 0}, [&] {
    mesh.Colored(kRed).Box({0, 0.6f, 0}, {1.5f, 1.2f, 1.5f}, 0.06f);
    mesh.Colored(kRed.Lighter(0.15f)).Box({0, 1.25f, 0}, {1.7f, 0.36f, 1.7f}, 0.06f);
    for (const float turn : {0.f, 90.f}) {
      mesh.Colored(kYellow).At({}, {0, turn, 0}, [&] {
        // The ribbon stands 0.025 out of the box at either end, which keeps the two faces from
        // coinciding.
        mesh.Box({0, 0.6f, 0}, {0.32f, 1.22f, 1.55f}, 0.02f).Box({0, 1.26f, 0}, {0.32f, 0.4f, 1.75f}, 0.04f);
      });
    }
  });
  // The bow is outside the turn of 35 degrees, so its loops face the camera.
  mesh.Mirrored([&] {
    mesh.At({0.36f, 1.72f, 0}, {90, 0, 0}, [&] { Ring(mesh, 0, 0.26f, {0.09f, 0.17f}); });
  });
  Ball(mesh, {0, 1.55f, -0.05f}, 0.2f);
}

void Trophy(MeshBuilder& mesh) {
  mesh.Colored(ui::kInk.Lighter(0.15f)).Box({0, -0.18f, 0}, {1.1f, 0.36f, 0.9f}, 0.06f);
  mesh.Colored(kYellow.Lighter(0.2f)).Lathe({}, {{0.42f, 0}, {0.14f, 0.2f}, {0.12f, 0.6f}}, kSides);
  // The lower quarter of an ellipse: a bowl from 0.5 at the bottom to its rim at 1.6, with the
  // stem's end at 0.6 inside it.
  mesh.Lathe({0, 1.6f, 0}, Curve({}, {0.72f, 1.1f}, -90, 0), kSides);
  Ring(mesh, 1.6f, 0.72f, Vec2(0.07f));
  mesh.Mirrored([&] { mesh.At({0.74f, 1.15f, 0}, {90, 0, 0}, [&] { Ring(mesh, 0, 0.28f, Vec2(0.07f)); }); });
  mesh.Colored(kOrange).Cylinder({0, 1.55f, 0}, 0.68f, 0.05f, kSides);
}

void CoinPile(MeshBuilder& mesh) {
  const std::pair<Vec2, int> stacks[] = {
      {{0, 0.5f}, 7}, {{-0.75f, -0.1f}, 4}, {{0.78f, 0}, 5}, {{0.05f, -0.75f}, 2}};
  for (const auto& [place, count] : stacks) {
    for (int i = 0; i < count; ++i) {
      // Coins rise by 0.2 and alternate 0.04 to the side. The inner disc of 0.19 stands out over
      // the 0.17 of the coin.
      const Vec3 base(place.x + 0.04f * (i % 2), 0.2f * i, place.y);
      mesh.Colored(kOrange.Mixed(kYellow, i % 2 == 0 ? 0.55f : 0.95f)).Cylinder(base, 0.5f, 0.17f, kSides);
      mesh.Colored(kYellow.Lighter(0.35f)).Cylinder(base, 0.37f, 0.19f, kSides);
    }
  }
}

}  // namespace

void RegisterGoodsPictures() {
  const std::pair<const char*, void (*)(MeshBuilder&)> models[] = {{"cap", Cap},
                                                                   {"party-hat", PartyHat},
                                                                   {"straw-hat", StrawHat},
                                                                   {"top-hat", TopHat},
                                                                   {"viking-helmet", VikingHelmet},
                                                                   {"wizard-hat", WizardHat},
                                                                   {"chef-hat", ChefHat},
                                                                   {"crown", Crown},
                                                                   {"doughnut", Doughnut},
                                                                   {"cupcake", Cupcake},
                                                                   {"lollipop", Lollipop},
                                                                   {"ice-cream", IceCream},
                                                                   {"gift", Gift},
                                                                   {"trophy", Trophy},
                                                                   {"coin-pile", CoinPile}};
  for (const auto& [shortName, model] : models) {
    const std::string name = std::string("goods/") + shortName;
    const MeshPtr mesh = SharedMesh(name, [model = model](MeshBuilder& builder) {
      // Wrapping the model in a deformation gives the glow to its vertices in one place.
      builder.Deformed([](Vertex& vertex) { vertex.glow = kBrightening; }, [&] { model(builder); });
    });
    ui::RegisterPicture(name, StillPicture(name, [&](SceneObject& object) { object.Add<MeshRenderer>(mesh); },
                                           {.width = 384, .height = 384, .viewEuler = {20, 0, 0}}));
  }
}

}  // namespace kesto::example
