#include "game/customization/customization_panel_controller.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/preferences.h"
#include "game/customization/customization_manager.h"
#include "game/shop/item_keys.h"

namespace kesto::tow {
namespace {

constexpr double kFlashSeconds = 0.5;

void StoreAsPicked(int id) {
  Prefs().SetInt("id" + std::to_string(id), id);
  Prefs().SetInt(kCarKeys.inUse, id);
  // The shop must know it as owned, and as the car in use.
  Prefs().SetInt(kCarKeys.Unlock(id), 1);
  Prefs().SetInt(kCarKeys.current, id);
}

}  // namespace

void CustomizationPanelController::OnWake() {
  BaseBehaviour::OnWake();
  manager = Object().GetInParents<CustomizationManager>();
  charID = Prefs().GetInt(kCarKeys.inUse);
  identites = cells;
}

void CustomizationPanelController::OnStart() {
  std::erase_if(identites,
                [&](const auto& cell) { return std::ranges::count(manager->choosenIds, cell->ID) > 0; });
  taken = true;
  manager->FillPanel(*this);
}

void CustomizationPanelController::ChooseRandomly() {
  const int count = static_cast<int>(identites.size());
  disabledRandom = true;
  int drawn = 0;
  for (int step = 0; step < count; ++step) {
    // The last cell is drawn only when it is the only one.
    const int previous = std::exchange(drawn, Rng().Range(0, count - 1));
    cors.emplace_back("ChooseRandomly");
    Log::Info("{}", cors.size());
    CallAfter(*this, step * kFlashSeconds, [this, drawn, previous] { Flash(drawn, previous); });
  }
  // In the frame of the payment, so that the two are committed together and leaving early loses nothing.
  StoreAsPicked(identites[drawn]->ID);
}

void CustomizationPanelController::Flash(int drawn, int previous) {
  identites[previous]->Inactive();
  identites[drawn]->Chosen();
  cors.pop_back();
  if (cors.empty()) Award(drawn);
}

void CustomizationPanelController::Award(int index) {
  Cell& cell = *identites[index];
  Log::Error("Saved id : {} + {}", cell.ID, index);
  Log::Error("id{0} {0} saved!!!!!!!!! ", cell.ID);
  Log::Info("char ıd {}", cell.ID);
  disabledRandom = false;
  charID = cell.ID;
  identites.erase(identites.begin() + index);
  manager->AddPicked(cell);
}

}  // namespace kesto::tow
