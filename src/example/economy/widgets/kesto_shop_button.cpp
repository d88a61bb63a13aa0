/*
 * Opens the shop on a click and keeps a badge in step with the balance. Enabling and starting both
 * log an error and do nothing more without a controller.
 */
#include "example/economy/widgets/kesto_shop_button.h"

#include "engine/base/log.h"
#include "example/economy/game_economics_controller.h"

namespace kesto::example {
namespace {

bool HasControllerOrComplain() {
  if (!GameEconomicsController::Instance) Log::Error("[GEM] Game economics is not enabled");
  return static_cast<bool>(GameEconomicsController::Instance);
}

}  // namespace

void KestoShopButton::OnEnable() {
  if (!HasControllerOrComplain()) return;
  // UpdateBadge returns early until the economy is ready, so this brings it back then.
  if (!Economics().IsInitCompleted()) Economics().InitCompleted.Add(this, &KestoShopButton::UpdateBadge);
  UpdateBadge();
}

void KestoShopButton::OnStart() {
  if (!HasControllerOrComplain()) return;
  shopButton->Clicked.Add(this, [] { Economics().ShowShopScreen(); });
  Economics().TotalCoinsChanged.Add(this, [this](int, int) { UpdateBadge(); });
}

void KestoShopButton::UpdateBadge() {
  if (!Economics().IsInitCompleted()) return;
  // Equality counts: with a cheapest item of 100, 100 coins play the badge and 99 don't.
  badgeAnimator->SetBool(kBadgeParameter,
                         Economics().MinMoneyRequiredToBuyItem() <= Economics().GetTotalCoins());
}

}  // namespace kesto::example
