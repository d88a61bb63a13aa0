/*
 * Picks the route to light up for a selected car: the slot whose stop position is nearest to the
 * car selects the candidates, and the first unblocked one in list order gets all its slots
 * highlighted.
 */
#include "game/puzzle/path_drawer.h"

#include <algorithm>

#include "engine/scene/scene_graph.h"
#include "game/cars/car_controller.h"
#include "game/puzzle/tow_container.h"

namespace kesto::tow {

bool Paths::IsBlocked() const {
  const auto blocks = [&](const Ref<TowContainer>& slot) {
    // For a route with open false, a turned ramp blocks it, since true != false; with open true,
    // an unturned one does.
    if (slot->rotatable) return slot->rotateRamp != open;
    return slot->elevator && slot->ElevatorRamp != open;
  };
  return std::ranges::any_of(_towContainers, blocks) ||
         std::ranges::any_of(rampsAbove, &TowContainer::rotateRamp);
}

void PathDrawer::ChoosePath(const CarController& carController) {
  const std::vector<TowContainer*> slots = Scene().FindAll<TowContainer>();
  if (slots.empty()) return;
  const Ref<TowContainer> nearest = std::ranges::min(slots, {}, [&](const TowContainer* slot) {
    return glm::distance(slot->stopPosition, carController.Object().Position());
  });
  for (const Paths& route : path) {
    if (std::ranges::count(route._towContainers, nearest) == 0 || route.IsBlocked()) continue;
    for (const auto& slot : route._towContainers) slot->HigLight(true);
    return;
  }
}

}  // namespace kesto::tow
