/*
 * Builds standing models from the car catalogue and the game's own truck dressing. AddShowCar
 * makes one car, AddLoadedTruck dresses a truck from a small level made up on the spot and puts a
 * show car on each of its slots, and CarPicture hands a single car to StillPicture to get a
 * texture.
 */
#include "game/panels/look/showroom.h"

#include "engine/render/still_picture.h"
#include "engine/scene/scene_graph.h"
#include "game/art/art.h"
#include "game/cars/car_catalogue.h"
#include "game/level/layout.h"

namespace kesto::tow {

using namespace layout;

SceneObject& AddShowCar(SceneObject& parent, ShowCar car, Vec3 ground) {
  const DataAssets::Car& skin = car.skin;
  SceneObject& model = parent.AddChild(skin.name, ground + kUp * kCarClearance);
  SceneObject& body =
      Scene().Instantiate(skin.carMesh, &model).SetLocalPosition(skin.localCarMeshSpawnPosition);
  // The paint wraps, so with 4 materials paint 5 takes material 1. A skin needs at least one
  // material, or the remainder divides by zero.
  body.Get<MeshRenderer>()->material = skin.normalMaterial[car.paint % skin.normalMaterial.size()];
  Scene().Instantiate(skin.wheelMeshes, &model).SetLocalPosition(skin.localWheelsSpawnPosition);
  return model;
}

void AddLoadedTruck(SceneObject& parent, const std::vector<ShowCar>& lower,
                    const std::vector<ShowCar>& upper) {
  LevelData level;
  level.lower.assign(lower.size() + 1, SlotKind::Fixed);
  level.upper.assign(upper.size() + 1, SlotKind::Fixed);
  // Column 0 stays empty, so two lower cars make None, Fixed, Fixed and stand in columns 1 and 2.
  // The car lookup below takes the 1 off again.
  level.lower.front() = level.upper.front() = SlotKind::None;
  level.lowerTargets.resize(level.lower.size());
  level.upperTargets.resize(level.upper.size());

  SceneObject& truck = parent.AddChild("Truck");
  art::DressTruck(truck, level);
  for (const SlotData& slot : level.Slots()) {
    const bool isLower = slot.deck == Deck::Lower;
    SceneObject& floor =
        truck.AddChild("Floor", {0, isLower ? kLowerDeck : kUpperDeck, ColumnCenter(slot.column)});
    const art::SlotLook look = art::DressSlot(floor, slot);
    look.highlight->SetActive(false);
    look.arrow->SetActive(false);
    AddShowCar(floor, (isLower ? lower : upper)[slot.column - 1]);
  }
}

TexturePtr CarPicture(int carId, int width, int height) {
  const DataAssets::Car& skin = DataAssets::CarObject::Get().allSkins.at(carId);
  // The id doubles as the paint, which AddShowCar wraps. An id outside the catalogue has already
  // thrown in at().
  const auto build = [&](SceneObject& model) { AddShowCar(model, {skin, carId}); };
  return StillPicture("car " + skin.name, build, {.width = width, .height = height});
}

}  // namespace kesto::tow
