/*
 * Puts show cars and their podium together, and takes still pictures of them and of the
 * environments. Both car pictures give StillPicture a name and a function that fills the scene,
 * and both go through AddStoreCar, so that a tile and the podium show a skin alike. An id is a
 * position in its catalogue's list.
 */
#include "game/shop/look/item_pictures.h"

#include <fmt/format.h>

#include "engine/render/drawable.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/still_picture.h"
#include "engine/ui/theme.h"
#include "game/art/art.h"
#include "game/cars/car_catalogue.h"
#include "game/panels/look/showroom.h"
#include "game/scenery/environment_catalogue.h"

namespace kesto::tow {
namespace {

void BuildPodium(MeshBuilder& mesh) {
  constexpr int kSides = 64;
  mesh.Colored(ui::kYellow)
      .Lathe(Vec3(0), {{4.9f, -0.75f}, {4.9f, -0.5f}, {4.75f, -0.35f}, {0, -0.35f}}, kSides);
  // Starts at -0.35, where the yellow base ends, and finishes at 0. A car added to the same parent
  // therefore stands on the paper disc without an offset.
  mesh.Colored(ui::kPaper).Lathe(Vec3(0), {{4.45f, -0.35f}, {4.45f, -0.1f}, {4.35f, 0}, {0, 0}}, kSides);
}

}  // namespace

void AddStoreCar(SceneObject& parent, int id) {
  AddShowCar(parent, {DataAssets::CarObject::Get().allSkins.at(id), id});
}

void AddPodium(SceneObject& parent) { AddMesh(parent, "Podium", SharedMesh("podium", BuildPodium)); }

TexturePtr CarTilePicture(int id) {
  return StillPicture(fmt::format("store car {}", id), [id](SceneObject& car) { AddStoreCar(car, id); },
                      {.width = 320, .height = 220, .viewEuler = kPodiumViewEuler});
}

TexturePtr CarOnPodiumPicture(int id) {
  const auto build = [id](SceneObject& stage) {
    AddPodium(stage);
    AddStoreCar(stage, id);
  };
  return StillPicture(
      fmt::format("store car {} on the podium", id), build,
      {kPodiumPictureWidth, kPodiumPictureHeight, kPodiumViewEuler, kPodiumViewSize, kPodiumFocus});
}

// The picture takes whole pixels, so a fraction in the size is cut off: 241.6 becomes 241.
TexturePtr EnvironmentPicture(int id, Vec2 size) {
  return StillPicture(DataAssets::EnvironmentObject::Get().allEnvironment.at(id).env,
                      {.width = static_cast<int>(size.x),
                       .height = static_cast<int>(size.y),
                       .viewEuler = art::kViewEuler,
                       .viewSize = 15,
                       .focus = {-20, 0, 20}});
}

}  // namespace kesto::tow
