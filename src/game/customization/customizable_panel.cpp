/*
 * Runs the buttons under a page's grid, above all the paid random pick. The setters fill in a
 * button and show it; a click on the pick checks the price, lets the grid draw, takes the coins
 * and raises the multiplier for the next price. The multiplier is read as the page wakes and
 * stored again after each purchase.
 */
#include "game/customization/customizable_panel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/preferences.h"
#include "game/coins/coin_manager.h"
#include "game/customization/customization_panel_controller.h"

namespace kesto::tow {

void CustomizablePanel::OnWake() {
  BaseBehaviour::OnWake();
  coinManager = Scene().Find<CoinManager>();
  const float stored = Prefs().GetFloat("Mult");
  // A value that is not above zero, NaN included, becomes 1.
  multiplier = stored > 0 ? stored : 1;
  Prefs().SetFloat("Mult", multiplier);
}

void CustomizablePanel::SetWatchVideoButton(int coins) {
  watchVideoText->SetText(fmt::format("+ {}", coins));
  watchVideoButton->Clicked.Add([] { Log::Warning("WATCH REWARDED VIDEO"); });
  watchVideoButton->Object().SetActive(true);
}

void CustomizablePanel::SetBuyRandomButton(int basePrice) {
  _basePrice = basePrice;
  buyRandomText->SetText(std::to_string(Price()));
  buyRandomButton->Clicked.Add(this, &CustomizablePanel::BuyRandom);
  buyRandomButton->Object().SetActive(true);
  hint->SetActive(false);
  Log::Info("AddedListener{} {}", basePrice, multiplier);
}

void CustomizablePanel::X() { Log::Info("Click"); }

// A stored multiplier of any size must not wrap round to a price that pays the player.
int CustomizablePanel::Price() const {
  // With a base of 300 the prices run 300, 450, 600. The limit is applied while the value is still
  // a double, because the cast is undefined beyond the range of int.
  return static_cast<int>(std::min(std::ceil(double{multiplier} * _basePrice), double{INT_MAX}));
}

void CustomizablePanel::BuyRandom() {
  Log::Info("w1");
  // An empty list must stop here, as ChooseRandomly indexes the list even when it has made no
  // draw.
  if (panel->identites.empty()) {
    Log::Info("w3");
    buyRandomButton->interactable = false;
    return;
  }
  Log::Info("w2");
  if (Price() > CoinManager::GetCoin() || panel->disabledRandom) {
    return Log::Error("WWAAAIIIIT!!!!!!!!!!!!!!!!!!!{} {} {}", CoinManager::GetCoin(),
                      multiplier * _basePrice, BoolText(panel->disabledRandom));
  }
  panel->ChooseRandomly();
  // Price reads the multiplier, so the charge comes before the increase: the other way round, a
  // pick shown at 300 would cost 450.
  coinManager->RemoveCoin(Price());
  multiplier += 0.5f;
  Prefs().SetFloat("Mult", multiplier);
  buyRandomText->SetText(std::to_string(Price()));
}

}  // namespace kesto::tow
