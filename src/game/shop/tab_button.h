#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "game/shop/item_keys.h"

namespace kesto::tow {

// One item of a shop tab. Its outline tells its state, and it can be pressed once it is unlocked.
class TabButtonAbstract : public Behaviour {
 public:
  // Also its place among the tab's buttons.
  int id = 0;
  Color unlockColor;
  // The key under which choosing it stores `id`.
  std::string buttonTypeString;
  // Its face carries the outline.
  Ref<ui::Button> button;

  int ID() const { return id; }
  bool IsLock() const { return _isLock; }
  Color OutlineColor() const { return button->face->outline.color; }

  // Reads from the preferences whether it is locked.
  virtual void CheckButtonUnlock();
  // Puts it to use.
  virtual void Click();
  virtual void ClickPurchaseButton(Color color, int itemId);
  virtual void PlayShuffle(Color color) { SetOutlineColor(color); }
  virtual void CheckLockOrUnlock(bool isLock) { _isLock = isLock; }
  // Opens the button; stores nothing.
  virtual void Choosing(Color color);
  virtual void SetOutlineColor(Color color) { button->face->outline.color = color; }
  virtual void DoUnlock(int itemId);
  virtual void DoCurrent(Color color);

  // Stores it as owned and in use, while it still looks locked.
  void StoreAsBought() const;

 protected:
  explicit TabButtonAbstract(const ItemKeys& keys) : buttonTypeString(keys.inUse), _keys(keys) {}

 private:
  void OnStart() override;

  ItemKeys _keys;
  bool _isLock = false;
};

class CarsTabButton : public TabButtonAbstract {
 public:
  CarsTabButton() : TabButtonAbstract(kCarKeys) {}

  void CheckButtonUnlock() override;
};

class EnvsTabButton : public TabButtonAbstract {
 public:
  EnvsTabButton() : TabButtonAbstract(kEnvironmentKeys) {}
};

}  // namespace kesto::tow
