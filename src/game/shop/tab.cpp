/*
 * Holds the rules of a shop tab: what is owned, what is in use, and how a purchase runs. Waking
 * finds the managers and restores the current item, and enabling sorts the buttons into locked and
 * unlocked. A purchase takes the coins, blocks the screen and starts a routine that scans the
 * locked items, hands over the winner and lifts the block. The button objects store the items'
 * state, while the tab keeps the lists.
 */
#include "game/shop/tab.h"

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/theme.h"
#include "game/coins/coin_manager.h"
#include "game/framework/stored_index.h"
#include "game/scenery/dev_mod_controller.h"
#include "game/shop/purchase_button_controller.h"
#include "game/shop/shop_ui_manager.h"

namespace kesto::tow {
namespace {

constexpr double kScanStepSeconds = 0.5;
// The outline of an item that is owned but not in use.
constexpr Color kSpareColor = ui::kRed;

}  // namespace

void TabAbstract::OnWake() {
  // Uses the buttons that the page builder registered, before the list is taken anew from the
  // children below.
  if (DevModController::instance && DevModController::instance->DevMod()) {
    for (const auto& button : allButtons) button->DoUnlock(button->id);
  }
  const std::vector<TabButtonAbstract*> children = Object().GetAllInChildren<TabButtonAbstract>();
  allButtons.assign(children.begin(), children.end());
  economyManager = Scene().Find<EconomyManager>();
  coinManager = Scene().Find<CoinManager>();
  _shopUIManager = Object().GetInParents<ShopUIManager>();

  currentButton = allButtons[StoredIndex(_keys.current, allButtons.size())];
  currentButton->DoUnlock(currentButton->id);
  // Comes after DoUnlock because both set the outline, and the later colour stays.
  currentButton->DoCurrent(currentColor);
  ReadPrices();
}

void CarPanelController::OnWake() {
  // Makes the first car owned on a new save, before the base class reads anything.
  Prefs().SetInt(kCarKeys.Unlock(0), 1);
  TabAbstract::OnWake();
}

void TabAbstract::ReadPrices() {
  purchaseValue = Price();
  rewardedValue = economyManager->GetRewardedValue();
}

// Runs each time the page is shown. AddList skips what is already listed, so showing it again adds
// no duplicates.
void TabAbstract::GetDataOnStartGame() {
  for (const auto& button : allButtons) {
    button->CheckButtonUnlock();
    AddList(button->IsLock() ? lockButtons : unlockButtons, *button);
    if (!button->IsLock() && button != currentButton) button->SetOutlineColor(kSpareColor);
  }
}

void TabAbstract::OnUpdate() {
  if (Input().KeyWentDown("Space")) ClickPurchase();
}

bool TabAbstract::AllButtonUnlock() const {
  return std::ranges::none_of(allButtons, [](const auto& button) { return button->IsLock(); });
}

bool TabAbstract::CanPurchase() const {
  return CoinManager::GetCoin() >= purchaseValue && !AllButtonUnlock();
}

void TabAbstract::ClickPurchase() {
  // The panel stops taps but not the space key, which gets here through OnUpdate, so its state is
  // checked as well.
  if (!CanPurchase() || _shopUIManager->ignorePanel->IsActiveSelf()) return;
  StartRoutine(GetRandomButton());
  // Must come before ReadPrices, which replaces the price that is being paid.
  coinManager->RemoveCoin(purchaseValue);
  _shopUIManager->IgnorePanelSetActive(true);
  ReadPrices();
}

Routine TabAbstract::GetRandomButton() {
  if (lockButtons.empty()) co_return;
  // ShuffleList reorders the list itself and the scan follows that order, so the last item lit is
  // the winner. Six locked items take 3 seconds.
  const Ref<TabButtonAbstract> winner = ShuffleList(lockButtons).back();
  // In the frame of the payment, so that the two are committed together and quitting loses nothing.
  winner->StoreAsBought();

  // The list must not change while this loop waits, as that would invalidate its iterators. The
  // winner is taken out after the loop, by ClickTabButton.
  for (const auto& button : lockButtons) {
    button->PlayShuffle(scanColor);
    co_await Seconds(kScanStepSeconds);
    button->PlayShuffle(kWhite);
  }

  winner->ClickPurchaseButton(currentColor, winner->id);
  ClickTabButton(*winner);
  PurchaseButtonController::click->Raise();
  _shopUIManager->IgnorePanelSetActive(false);
}

void TabAbstract::ClickTabButton(TabButtonAbstract& button) {
  // The old item is recoloured first. If the player taps the one already in use, it turns red and
  // at once green again.
  currentButton->SetOutlineColor(kSpareColor);
  button.DoCurrent(currentColor);
  UpdateDataClickButton(button);
}

void TabAbstract::UpdateDataClickButton(TabButtonAbstract& button) {
  currentButton = button;
  RemoveList(lockButtons, button);
  AddList(unlockButtons, button);
}

void TabAbstract::FreezeButtons(bool freeze) {
  for (const auto& item : allButtons) item->button->interactable = !freeze && !item->IsLock();
}

TabAbstract::Buttons& TabAbstract::ShuffleList(Buttons& list) const {
  const int count = static_cast<int>(list.size());
  // Each place gets an item drawn from itself onwards: with three items, from places 0 to 2, then
  // 1 to 2, then 2 alone.
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Rng().Range(i, count)]);
  return list;
}

std::vector<int> TabAbstract::ListToID(const Buttons& list) const {
  // Just the length counts: three buttons give 0, 1, 2, whatever their ids are.
  std::vector<int> ids(list.size());
  std::iota(ids.begin(), ids.end(), 0);
  return ids;
}

void TabAbstract::AddList(Buttons& list, TabButtonAbstract& button) const {
  if (std::ranges::count(list, Ref<TabButtonAbstract>(button)) == 0) list.emplace_back(button);
}

void TabAbstract::RemoveList(Buttons& list, TabButtonAbstract& button) const {
  std::erase(list, Ref<TabButtonAbstract>(button));
}

}  // namespace kesto::tow
