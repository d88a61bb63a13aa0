/*
 * Keeps one weapon under its object, the starter at first and then whichever item the shop reports
 * as selected.
 */
#include "example/cutter/weapon_holder.h"

#include "engine/scene/scene_graph.h"
#include "example/economy/game_economics_controller.h"

namespace kesto::example {

void WeaponHolder::OnStart() {
  Hold(_starter);
  StartRoutine(FollowShop());
}

// The shop screen does not exist until the controller has finished its start, hence the wait. The
// current selection is applied before listening for changes; if there is none, the starter stays.
Routine WeaponHolder::FollowShop() {
  while (!GameEconomicsController::Instance || !Economics().IsInitCompleted()) co_await NextFrame();
  const auto hold = [this](const EconomicsItemData& item) { Hold(item.InGameTemplate); };
  if (const EconomicsItemData* item = Economics().GetSelectedItem()) hold(*item);
  Economics().KestoShopScreen().SelectedItemChanged.Add(this, hold);
}

void WeaponHolder::Hold(const std::string& weaponTemplate) {
  if (_weapon) _weapon->Destroy();
  _weapon = Scene().Instantiate(weaponTemplate, &Object());
}

}  // namespace kesto::example
