#pragma once

#include <string>
#include <vector>

#include "game/cars/car_catalogue.h"

namespace kesto::tow {

// Chooses one car's skin from the catalogue and builds its look.
class CarSkinProcess {
 public:
  // A skin that the player owns; it becomes the catalogue's current one.
  CarSkinProcess(DataAssets::CarObject& catalogue, bool crashed, int skinId);
  // A skin of the special levels; it becomes the current special one.
  CarSkinProcess(DataAssets::CarObject& catalogue, int specialSkinId);

  // Makes the first skin the current one when there is none.
  void CheckSkin();
  // Adds the body, and the wheels unless it is crashed, as children of the car. A special skin leaves the
  // player's current skin as it is.
  MeshRenderer& Spawn(SceneObject& car);

  DataAssets::CarObject& Catalogue() const { return _catalogue; }
  // The templates and the crash material of the skin chosen here. A special skin has a body and wheels
  // only, which SpecialWheels names; the others are empty for it.
  const std::string& Body() const { return _skin.carMesh; }
  const std::string& Wheels() const { return _special ? kNone : _skin.wheelMeshes; }
  const std::string& CrashBody() const { return _special ? kNone : _skin.crashMesh; }
  const Material& CrashMaterial() const { return _skin.crashMeshMaterial; }
  const std::string& SpecialWheels() const { return _special ? _skin.wheelMeshes : kNone; }
  // By colour index, of the catalogue's current skin and of its current special one, which the last car to
  // wake has chosen. Throws when there is none.
  const std::vector<Material>& Materials() const { return Current(_catalogue.CurrentSkin).normalMaterial; }
  const std::vector<Material>& OutlineMaterials() const {
    return Current(_catalogue.CurrentSkin).outlineMaterial;
  }
  const std::vector<Material>& SpecialMaterials() const {
    return Current(_catalogue.CurrentSpecialSkin).normalMaterial;
  }
  const std::vector<Material>& SpecialOutlineMaterials() const {
    return Current(_catalogue.CurrentSpecialSkin).outlineMaterial;
  }

  // For the look that was spawned.
  void SetMaterial(const Material& material) { _body->material = material; }
  void SetActiveMeshes(bool active);

 private:
  static inline const std::string kNone;

  static const DataAssets::Car& Current(const DataAssets::Car* skin);

  DataAssets::CarObject& _catalogue;
  const DataAssets::Car& _skin;
  bool _crashed = false;
  bool _special = false;
  Ref<MeshRenderer> _body;
  Ref<SceneObject> _wheels;
};

}  // namespace kesto::tow
