/*
 * Chooses a car's skin from the catalogue, records it there as the one in use, and builds the
 * car's body and wheels from it. Spawn must come before SetActiveMeshes, which works on the body
 * that Spawn made.
 */
#include "game/cars/car_skin_process.h"

#include <stdexcept>

#include "engine/base/errors.h"
#include "engine/scene/scene_graph.h"

namespace kesto::tow {

// An index outside the skins throws in at(), before CurrentSkin is changed.
CarSkinProcess::CarSkinProcess(DataAssets::CarObject& catalogue, bool crashed, int skinId)
    : _catalogue(catalogue), _skin(catalogue.allSkins.at(skinId)), _crashed(crashed) {
  catalogue.CurrentSkin = &_skin;
}

CarSkinProcess::CarSkinProcess(DataAssets::CarObject& catalogue, int specialSkinId)
    : _catalogue(catalogue), _skin(catalogue.specialCars.at(specialSkinId)), _special(true) {
  catalogue.CurrentSpecialSkin = &_skin;
}

const DataAssets::Car& CarSkinProcess::Current(const DataAssets::Car* skin) {
  if (!skin) throw std::logic_error("no car has chosen a skin of that kind yet");
  return *skin;
}

void CarSkinProcess::CheckSkin() {
  if (!_catalogue.CurrentSkin) _catalogue.CurrentSkin = &_catalogue.allSkins.front();
}

MeshRenderer& CarSkinProcess::Spawn(SceneObject& car) {
  if (!_special) CheckSkin();
  const std::string& body = _crashed ? _skin.crashMesh : _skin.carMesh;
  _body =
      Scene().Instantiate(body, &car).SetLocalPosition(_skin.localCarMeshSpawnPosition).Get<MeshRenderer>();
  if (!_body) throw ConfigError("catalogues/cars.json: the template \"" + body + "\" is not a mesh");
  // A first material only: CarController replaces it when the car takes a colour, while a special
  // car keeps it until its outline changes. front() relies on the catalogue having made at least
  // one.
  SetMaterial(_crashed ? _skin.crashMeshMaterial : _skin.normalMaterial.front());
  // A crashed car gets no wheels, which is why SetActiveMeshes tests for them.
  if (!_crashed) {
    _wheels = Scene().Instantiate(_skin.wheelMeshes, &car).SetLocalPosition(_skin.localWheelsSpawnPosition);
  }
  return *_body;
}

void CarSkinProcess::SetActiveMeshes(bool active) {
  _body->Object().SetActive(active);
  if (_wheels) _wheels->SetActive(active);
}

}  // namespace kesto::tow
