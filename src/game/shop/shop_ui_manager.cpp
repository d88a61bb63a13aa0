/*
 * Runs the shop screen: which tab is open, which overlays show, and the way back to the game. A
 * switch reports its id to ChangeTab, which shows that tab, redraws the switches and refreshes the
 * price buttons. OnStart opens the cars, so there is a current tab from then on.
 */
#include "game/shop/shop_ui_manager.h"

#include "engine/animation/tween.h"
#include "engine/scene/scene_graph.h"
#include "game/coins/coin_manager.h"
#include "game/flow/scenes.h"
#include "game/panels/no_ads_panel.h"
#include "game/shop/purchase_button_controller.h"
#include "game/shop/tab.h"

namespace kesto::tow {

void TabButtons::OnWake() {
  // Kept from the start, so that repeated changes scale from the resting size and not from a tween
  // cut short.
  _defScale = Object().LocalScale();
  _button = Object().Get<ui::Button>();
  _button->Clicked.Add(this, [this] { Object().GetInParents<ShopUIManager>()->ChangeTab(id, tabName); });
}

void TabButtons::ChangeImage(bool isSelected) {
  _button->face->sprite = isSelected ? selected : unselected;
  KillTweens(Object());
  TweenScale(Object(), _defScale * (isSelected ? 1.1f : 1), 0.25f);
}

void ShopUIManager::OnWake() {
  _purchaseButtonController = Object().GetInChildren<PurchaseButtonController>();
}

void ShopUIManager::OnEnable() { CoinManager::uiAction->Raise(true); }

void ShopUIManager::OnDisable() { CoinManager::uiAction->Raise(false); }

void ShopUIManager::OnStart() {
  NoAdsPanelSetActive(false);
  ChangeTab(0, "Cars");
  returnGame->Clicked.Add(this, &ShopUIManager::ReturnGame);
  LoadingPanelSetActive(false);
}

// The order matters: a tab reads its prices when it wakes, so it must be active before the amounts
// are shown. The id has to be a valid index into the tabs.
void ShopUIManager::ChangeTab(int id, const std::string& text) {
  for (const auto& tab : tabs) tab->SetActive(false);
  for (const auto& tabButton : allTabButtons) tabButton->ChangeImage(tabButton->id == id);
  currentTab = tabs.at(id);
  currentTab->SetActive(true);
  _purchaseButtonController->PurchaseButtonCheck();
  tabText->SetText(text);
}

void ShopUIManager::NoAdsPanelSetActive(bool isActive) { noAdsPanel->SetActive(isActive); }

// The game scene takes the shop's place a frame later, so that the loading panel is what stays on screen
// meanwhile.
void ShopUIManager::ReturnGame() {
  LoadingPanelSetActive(true);
  Scene().LoadAsync(kGameScene);
}

}  // namespace kesto::tow
