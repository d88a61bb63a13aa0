/*
 * Draws the weapons from a table and registers them under their names. A row pairs a shape
 * function with three colours, and the shape functions are put together from shared helpers for
 * the haft, hilt and blade. All of them work in one frame, with the grip at the origin, the length
 * along y and the edge towards +z; registration then turns the model for the game. The builder
 * keeps its current colour between calls, so the order of drawing matters.
 */
#include "example/cutter/looks/weapons.h"

#include "engine/animation/spin.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/still_picture.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/sprite.h"

namespace kesto::example {
namespace {

constexpr Color kSteel = Color::Hex(0xD5DFEC), kIron = Color::Hex(0x7C8AA3), kWood = Color::Hex(0xC98A4B),
                kLeather = Color::Hex(0x6E4226), kGold = Color::Hex(0xFFC843), kRuby = Color::Hex(0xF0413C),
                kIce = Color::Hex(0x7FE3FF), kJade = Color::Hex(0x4FDB8C), kAmethyst = Color::Hex(0xA968FF),
                kCoal = Color::Hex(0x39405C), kPink = Color::Hex(0xFF8FC2), kFlame = Color::Hex(0xFF8A1F);
// An axe runs from about -1 at the pommel to 4.7 at the tip of its bit, which puts the middle near
// 1.8.
constexpr float kMiddle = 1.8f;  // Of a weapon's length, above its grip.

// The shape function is handed its own row, so one function can serve several weapons that differ
// just in colour.
struct Weapon {
  const char* name;
  // Draws it with its edge towards +z.
  void (*shape)(MeshBuilder&, const Weapon&);
  Color blade, grip, trim;
};

// The cylinder starts at -0.7, so adding 0.7 to its height makes it end exactly at top. The
// builder is left in the trim colour, and Hilt draws its guard without setting one.
void Haft(MeshBuilder& mesh, const Weapon& weapon, float top) {
  mesh.Colored(weapon.grip).Cylinder({0, -0.7f, 0}, 0.19f, top + 0.7f);
  mesh.Colored(weapon.trim).Sphere({0, -0.75f, 0}, Vec3(0.3f)).Cylinder({0, 0.45f, 0}, 0.24f, 0.2f);
}

// Outline points give the distance towards the edge first and the height above the grip second.
// The outlines here run counterclockwise with the edge on the right, and a new one should do the
// same.
void Blade(MeshBuilder& mesh, Color color, const MeshBuilder::Outline& side) {
  mesh.Colored(color).Extrude(side, 0.22f, 0.07f);
}

void AxeBit(MeshBuilder& mesh, const Weapon& weapon) {
  mesh.Colored(weapon.blade)
      .Extrude({{0, 3.1f}, {0.7f, 3}, {1.3f, 2.5f}, {1.5f, 3.5f}, {1.3f, 4.5f}, {0.7f, 4}, {0, 3.9f}}, 0.34f,
               0.08f);
  // The bright cutting edge is a second, thinner slab that starts at 1.2, inside the main one, and
  // reaches out to 1.9, so no seam opens between the two.
  Blade(mesh, weapon.blade.Mixed(kSteel, 0.6f).Lighter(0.5f),
        {{1.2f, 2.55f}, {1.5f, 2.3f}, {1.8f, 2.9f}, {1.9f, 3.5f}, {1.8f, 4.1f}, {1.5f, 4.7f}, {1.2f, 4.45f}});
}

void Axe(MeshBuilder& mesh, const Weapon& weapon) {
  Haft(mesh, weapon, 4.25f);
  AxeBit(mesh, weapon);
  mesh.Colored(weapon.trim).Box({0, 3.5f, -0.05f}, {0.54f, 1, 0.75f}, 0.12f);
}

void DoubleAxe(MeshBuilder& mesh, const Weapon& weapon) {
  Axe(mesh, weapon);
  // The cone takes the trim colour that Axe set last. Half a turn about y then repeats the bit on
  // the opposite side.
  mesh.Cone({0, 4.2f, 0}, 0.24f, 0.6f).At(Vec3(0), {0, 180, 0}, [&] { AxeBit(mesh, weapon); });
}

void Hilt(MeshBuilder& mesh, const Weapon& weapon, float guardWidth) {
  Haft(mesh, weapon, 0.7f);
  mesh.Box({0, 0.72f, 0}, {0.44f, 0.32f, guardWidth}, 0.12f);
  mesh.Colored(kRuby).Sphere({0, 0.72f, 0}, {0.3f, 0.17f, 0.17f});
}

void Sword(MeshBuilder& mesh, const Weapon& weapon) {
  Hilt(mesh, weapon, 1.8f);
  Blade(mesh, weapon.blade, {{-0.38f, 0.8f}, {0.38f, 0.8f}, {0.48f, 3.9f}, {0, 4.8f}, {-0.48f, 3.9f}});
  // At 0.25 thick against the blade's 0.22, the ridge stands out a little on both faces.
  mesh.Colored(weapon.blade.Darker(0.22f)).Box({0, 2.3f, 0}, {0.25f, 2.9f, 0.16f});
}

void Sabre(MeshBuilder& mesh, const Weapon& weapon) {
  Hilt(mesh, weapon, 1.3f);
  Blade(mesh, weapon.blade,
        {{-0.25f, 0.8f},
         {0.3f, 0.8f},
         {0.62f, 2.2f},
         {0.62f, 3.3f},
         {0.15f, 4.2f},
         {-0.85f, 4.8f},
         {-0.5f, 4},
         {-0.6f, 3.5f},
         {-0.25f, 3.2f},
         {-0.12f, 2.2f}});
}

void Cleaver(MeshBuilder& mesh, const Weapon& weapon) {
  Haft(mesh, weapon, 1.3f);
  mesh.Colored(weapon.blade)
      .Extrude({{-0.25f, 1.1f}, {1.15f, 1.1f}, {1.3f, 4.4f}, {-0.35f, 4.3f}}, 0.3f, 0.08f);
  Blade(mesh, kWhite, {{1, 1.12f}, {1.45f, 1.12f}, {1.65f, 4.42f}, {1.1f, 4.38f}});
  // This passes for a hole: its half thickness of 0.18 exceeds the blade's 0.15, so a dark spot
  // shows on either face.
  mesh.Colored(kCoal).Sphere({0, 3.85f, 0.15f}, {0.18f, 0.22f, 0.22f});
}

void Saw(MeshBuilder& mesh, const Weapon& weapon) {
  Hilt(mesh, weapon, 1.5f);
  MeshBuilder::Outline side{{-0.4f, 4.6f}, {-0.5f, 0.8f}};
  // The outline begins with the back, from top to bottom, and the loop adds the teeth upwards.
  // Each tooth is a notch and then a point 0.4 further out and 0.42 higher: the first goes from
  // (0.486, 0.8) to (0.886, 1.22). Seven teeth fit, and the last point, at 4.46, stays below the
  // back's top at 4.6, so the outline closes without crossing itself.
  for (float y = 0.8f; y < 4.4f; y += 0.54f) {
    side.insert(side.end(), {{0.55f - 0.08f * y, y}, {0.95f - 0.08f * y, y + 0.42f}});
  }
  mesh.Colored(weapon.blade).Extrude(side, 0.16f);
}

// The colours are blade, grip and trim. The name is the key for the model, templates and picture,
// so it must be unique, and kStarterWeapon has to match its row.
constexpr Weapon kWeapons[] = {
    {"Starter Axe", Axe, kIron, kWood, kCoal},        {"Common Axe", Axe, kRuby, kWood, kCoal},
    {"Common Sword", Sword, kSteel, kLeather, kGold}, {"Cleaver", Cleaver, kSteel, kLeather, kIron},
    {"Hand Saw", Saw, kSteel, kWood, kFlame},         {"Wooden Sword", Sword, kWood, kLeather, kLeather},
    {"Pirate Sabre", Sabre, kSteel, kCoal, kGold},    {"Twin Axe", DoubleAxe, kIron, kWood, kLeather},
    {"Candy Cleaver", Cleaver, kPink, kWhite, kRuby}, {"Rare Axe", Axe, kIce, kCoal, kSteel},
    {"Rare Sword", Sword, kJade, kCoal, kGold},       {"Rare Sword2", Sabre, kIce, kAmethyst, kGold},
    {"Venom Saw", Saw, kJade, kCoal, kAmethyst},      {"Golden Axe", DoubleAxe, kGold, kRuby, kGold},
    {"Flame Sabre", Sabre, kFlame, kCoal, kGold},     {"Star Blade", Sword, kAmethyst, kWhite, kGold},
};

}  // namespace

void RegisterWeapons() {
  for (const Weapon& weapon : kWeapons) {
    const std::string name = std::string("weapons/") + weapon.name;
    // Capturing the row by reference is fine even if the mesh is built later, because the table
    // has static storage. The quarter turn takes the edge from +z to the promised -x.
    const MeshPtr model = SharedMesh(name, [&weapon](MeshBuilder& mesh) {
      mesh.At(Vec3(0), {0, -90, 0}, [&] { weapon.shape(mesh, weapon); });
    });
    const auto addTilted = [model](SceneObject& parent) -> SceneObject& {
      SceneObject& tilted = parent.AddChild("Tilted").SetLocalEuler({0, 0, -40});
      // Lowering the model puts its middle, not its grip, at the tilted object's origin, so that
      // it tilts and turns about its centre.
      AddMesh(tilted, "Model", model, {}, kDown * kMiddle);
      return tilted;
    };
    Scene().RegisterTemplate(name, [model](SceneObject& object) { object.Add<MeshRenderer>(model); });
    Scene().RegisterTemplate(
        name + " Preview", [addTilted](SceneObject& object) { addTilted(object).Add<Spin>(Vec3(0, 70, 0)); });
    ui::RegisterPicture(
        name, StillPicture(name, addTilted, {.width = 320, .height = 320, .viewEuler = {-10, -22, 0}}));
  }
}

}  // namespace kesto::example
