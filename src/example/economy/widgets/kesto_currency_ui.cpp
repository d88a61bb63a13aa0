/*
 * Waits frame by frame for the controller, shows its balance once, then follows its changes.
 */
#include "example/economy/widgets/kesto_currency_ui.h"

#include "example/economy/game_economics_controller.h"

namespace kesto::example {

Routine KestoCurrencyUI::FollowBalance() {
  while (!GameEconomicsController::Instance) co_await NextFrame();
  const auto show = [this](int, int coins) { CoinAmountText->SetText(std::to_string(coins)); };
  // The event brings later changes, so the present total goes first.
  show(0, Economics().GetTotalCoins());
  Economics().TotalCoinsChanged.Add(this, show);
}

}  // namespace kesto::example
