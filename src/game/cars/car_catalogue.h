#pragma once

#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/storage/json.h"

namespace kesto::tow::DataAssets {

// One skin. The meshes are names of templates; a body's has its MeshRenderer on the root.
struct Car {
  std::string name;
  std::string wheelMeshes, carMesh, crashMesh;
  // By colour index.
  std::vector<Material> normalMaterial, outlineMaterial;
  Material crashMeshMaterial;
  // Local to the car. The rotations are read but not applied: every part is modelled facing forward.
  Vec3 localCarMeshSpawnPosition{0}, localCarMeshSpawnRotation{0};
  Vec3 localWheelsSpawnPosition{0}, localWheelsMeshSpawnRotation{0};
  // Its own colours, in place of the catalogue's.
  std::vector<Color> paints;

  void Describe(Fields& fields);
};

// The car catalogue, assets/catalogues/cars.json. The skins' materials are made from its colours.
struct CarObject {
  // The run's one catalogue, loaded at first use.
  static CarObject& Get();

  // The skins in use; null until a car has chosen one.
  const Car* CurrentSkin = nullptr;
  const Car* CurrentSpecialSkin = nullptr;
  // By the stored "CarID".
  std::vector<Car> allSkins;
  std::vector<Car> specialCars;

  std::vector<Color> paints;
  Color crashPaint, outlineColor;
  float outlineWidth = 0.25f;

  void Describe(Fields& fields);
};

}  // namespace kesto::tow::DataAssets
