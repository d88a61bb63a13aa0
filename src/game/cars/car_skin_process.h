#pragma once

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
  // With its templates and materials.
  const DataAssets::Car& Skin() const { return _skin; }

  // For the look that was spawned.
  void SetMaterial(const Material& material) { _body->material = material; }
  void SetActiveMeshes(bool active);

 private:
  DataAssets::CarObject& _catalogue;
  const DataAssets::Car& _skin;
  bool _crashed = false;
  bool _special = false;
  Ref<MeshRenderer> _body;
  Ref<SceneObject> _wheels;
};

}  // namespace kesto::tow
