/*
 * Connects the two price buttons to the current tab and to the ads. A press on buy goes to the
 * tab, which decides whether a purchase starts; an ad pays its coins through the reward event. The
 * static click event refreshes the amounts, and the buy button's state is checked again in every
 * update.
 */
#include "game/shop/purchase_button_controller.h"

#include "engine/base/log.h"
#include "game/coins/coin_manager.h"
#include "game/shop/shop_ui_manager.h"
#include "game/shop/tab.h"

namespace kesto::tow {

void PurchaseButtonController::OnWake() {
  _shopUIManager = Object().GetInParents<ShopUIManager>();
  buyButton->Clicked.Add(this, &PurchaseButtonController::Buy);
  rewarded->Clicked.Add(this, &PurchaseButtonController::BuyWRewarded);
}

void PurchaseButtonController::OnEnable() {
  // The event is static and does not belong to this object, so OnDisable has to take the listener
  // off again.
  click->Add(this, &PurchaseButtonController::ClickAction);
  setRewarded.Add(this, &PurchaseButtonController::SetReward);
}

void PurchaseButtonController::OnDisable() {
  click->Remove(this, &PurchaseButtonController::ClickAction);
  setRewarded.Remove(this, &PurchaseButtonController::SetReward);
}

void PurchaseButtonController::PurchaseButtonCheck() {
  const TabAbstract& tab = *_shopUIManager->currentTab;
  buyButtonValue->SetText(std::to_string(tab.purchaseValue));
  buyWithAdValue->SetText(std::to_string(tab.rewardedValue));
  CheckCoin();
}

void PurchaseButtonController::CheckCoin() {
  buyButton->interactable = _shopUIManager->currentTab->CanPurchase();
}

void PurchaseButtonController::Buy() {
  // Refreshes the labels before the purchase. The tab reads new prices during it, and these appear
  // when the scan raises the event at its end.
  click->Raise();
  _shopUIManager->currentTab->ClickPurchase();
}

void PurchaseButtonController::BuyWRewarded() {
  if (!AdsController::Instance->RewardedReadyToShow()) return _shopUIManager->NoAdsPanelSetActive(true);
  AdsController::Instance->GetRewarded(setRewarded, "ShopRewarded", "0", RewardedType::ShopReward);
}

// The arguments are not used. The amount is read afresh, through the tab that is current when the
// reward arrives.
void PurchaseButtonController::SetReward(const std::string&, const std::string&, bool) {
  Log::Info("Purchase{}", std::string(84, '!'));
  AdsController::Instance->UnSubRewarded(setRewarded);
  const TabAbstract& tab = *_shopUIManager->currentTab;
  tab.coinManager->AddCoin(tab.economyManager->GetRewardedValue());
}

}  // namespace kesto::tow
