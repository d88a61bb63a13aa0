// The game's vehicles as models that only stand and look good, for the title and for pictures.
#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace kesto::tow {

namespace DataAssets {
struct Car;
}

// A skin in one of its paints, by colour index, which wraps.
struct ShowCar {
  const DataAssets::Car& skin;
  int paint = 0;
};

// It faces +z and stands on `ground`, which is local to the parent.
SceneObject& AddShowCar(SceneObject& parent, ShowCar car, Vec3 ground = Vec3(0));
// A two-deck carrier where a level's stands, with these cars on each deck from the rear on.
void AddLoadedTruck(SceneObject& parent, const std::vector<ShowCar>& lower,
                    const std::vector<ShowCar>& upper);

// A picture of the skin of that "CarID", on a clear ground. The size is in pixels.
TexturePtr CarPicture(int carId, int width, int height);

}  // namespace kesto::tow
