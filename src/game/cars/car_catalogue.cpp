/*
 * Loads the car catalogue at the first call of Get, checks it as its fields are read, and then
 * builds the materials of each skin. The materials come last because they need the colours and
 * outline settings of the whole catalogue. Later calls return the same object.
 */
#include "game/cars/car_catalogue.h"

#include "engine/base/run_local.h"
#include "engine/storage/assets.h"
#include "game/level/level_data.h"

namespace kesto::tow::DataAssets {
namespace {

RunLocal<std::optional<CarObject>> catalogue;

// Appends to the skin's lists, so it must run once per skin. Each paint adds one normal and one
// outline material, which keeps a colour index valid for both: four paints give indices 0 to 3.
void MakeMaterials(Car& skin, const CarObject& cars) {
  for (const Color paint : skin.paints.empty() ? cars.paints : skin.paints) {
    skin.normalMaterial.push_back({.color = paint});
    skin.outlineMaterial.push_back(
        {.color = paint, .outlineWidth = cars.outlineWidth, .outlineColor = cars.outlineColor});
  }
  skin.crashMeshMaterial = {.color = cars.crashPaint};
}

}  // namespace

void Car::Describe(Fields& fields) {
  fields("name", name);
  fields.Required("wheelMeshes", wheelMeshes);
  fields.Required("carMesh", carMesh);
  fields("crashMesh", crashMesh);
  fields("localCarMeshSpawnPosition", localCarMeshSpawnPosition);
  fields("localCarMeshSpawnRotation", localCarMeshSpawnRotation);
  fields("localWheelsSpawnPosition", localWheelsSpawnPosition);
  fields("localWheelsMeshSpawnRotation", localWheelsMeshSpawnRotation);
  fields("paints", paints);
}

void CarObject::Describe(Fields& fields) {
  fields("paints", paints);
  fields("crashPaint", crashPaint);
  fields("outlineColor", outlineColor);
  fields("outlineWidth", outlineWidth);
  fields("allSkins", allSkins);
  fields("specialCars", specialCars);
  fields.Check(paints.size() == kColorNames.size(), "paints", "must hold the four colours");
  fields.Check(!allSkins.empty(), "allSkins", "must not be empty");
  for (const Car& skin : allSkins) {
    // A partial list would leave some colour indices without a material, so a skin brings a paint
    // for each colour or none.
    fields.Check(skin.paints.empty() || skin.paints.size() == paints.size(), "allSkins",
                 "has a skin with paints for only some of the colours");
    // A crashed car takes its skin from allSkins, so the special cars need no such check.
    fields.Check(!skin.crashMesh.empty(), "allSkins", "has a skin without a crashMesh");
  }
  fields.Check(specialCars.size() >= kSpecialNames.size(), "specialCars", "must hold both special vehicles");
}

CarObject& CarObject::Get() {
  if (!*catalogue) {
    CarObject& cars = catalogue->emplace(LoadAsset<CarObject>("catalogues/cars"));
    for (Car& skin : cars.allSkins) MakeMaterials(skin, cars);
    for (Car& skin : cars.specialCars) MakeMaterials(skin, cars);
  }
  return **catalogue;
}

}  // namespace kesto::tow::DataAssets
