/*
 * Keeps one item's lock, outline and stored state together. A tap or a finished scan ends in
 * Choosing, which opens the item on screen, while the callers write the preferences that
 * CheckButtonUnlock reads back.
 */
#include "game/shop/tab_button.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "game/shop/shop_ui_manager.h"
#include "game/shop/tab.h"

namespace kesto::tow {

void TabButtonAbstract::OnStart() {
  button->Clicked.Add(this, &TabButtonAbstract::Click);
  button->interactable = !_isLock;
  Log::Info("{} {}", Object().name, BoolText(_isLock));
}

// Any stored value other than 1 counts as locked.
void TabButtonAbstract::CheckButtonUnlock() { CheckLockOrUnlock(Prefs().GetInt(_keys.Unlock(id)) != 1); }

void TabButtonAbstract::Click() {
  Prefs().SetInt(buttonTypeString, id);
  Object().GetInParents<ShopUIManager>()->currentTab->ClickTabButton(*this);
}

void TabButtonAbstract::ClickPurchaseButton(Color, int itemId) {
  DoUnlock(itemId);
  Prefs().SetInt(buttonTypeString, itemId);
}

void TabButtonAbstract::Choosing(Color color) {
  Log::Info("{} (Outline)", Object().name);
  _isLock = false;
  SetOutlineColor(color);
  button->interactable = true;
}

void TabButtonAbstract::DoUnlock(int itemId) {
  Choosing(unlockColor);
  Prefs().SetInt(_keys.Unlock(itemId), 1);
}

void TabButtonAbstract::DoCurrent(Color color) {
  Prefs().SetInt(_keys.current, id);
  Choosing(color);
}

// Writes the values that the end of the scan will write again, but leaves the outline and the lock
// flag alone, so that the screen does not give the winner away.
void TabButtonAbstract::StoreAsBought() const {
  Prefs().SetInt(_keys.Unlock(id), 1);
  Prefs().SetInt(_keys.current, id);
  Prefs().SetInt(buttonTypeString, id);
}

void CarsTabButton::CheckButtonUnlock() {
  Log::Info("ID: {}", id);
  TabButtonAbstract::CheckButtonUnlock();
}

}  // namespace kesto::tow
