#pragma once

#include <vector>

#include "game/shop/economy_manager.h"
#include "game/shop/tab_button.h"

namespace kesto::tow {

class CoinManager;
class ShopUIManager;

// A page of the shop. The player does not choose what to buy: a purchase scans the locked items in a random
// order, and the last one lit is won and put to use.
class TabAbstract : public Behaviour {
 public:
  using Buttons = std::vector<Ref<TabButtonAbstract>>;

  // The outlines of the item that the scan lights, and of the one in use.
  Color scanColor, currentColor;
  // A creative build unlocks those that are in `allButtons` before the tab wakes.
  Buttons allButtons, unlockButtons, lockButtons;
  Ref<TabButtonAbstract> currentButton;
  Ref<EconomyManager> economyManager;
  Ref<CoinManager> coinManager;
  // The price of an unlock, and the coins for an ad.
  int purchaseValue = 0, rewardedValue = 0;

  // The wallet holds the price, and something is still locked.
  bool CanPurchase() const;
  // Pays and starts the scan. Does nothing unless CanPurchase, or while a scan runs.
  virtual void ClickPurchase();
  // The positions of the list.
  virtual std::vector<int> ListToID(const Buttons& list) const;
  virtual Buttons& ShuffleList(Buttons& list) const;
  // The scan. It stores its winner before its first wait.
  virtual Routine GetRandomButton();
  virtual void UpdateDataClickButton(TabButtonAbstract& button);
  // Sorts the buttons into the locked and the unlocked.
  virtual void GetDataOnStartGame();
  virtual bool AllButtonUnlock() const;
  virtual void ClickTabButton(TabButtonAbstract& button);
  virtual void RemoveList(Buttons& list, TabButtonAbstract& button) const;
  virtual void AddList(Buttons& list, TabButtonAbstract& button) const;
  virtual void GetDataOnStartGameWDictionary() {}

  void SetActive(bool isActive) { Object().SetActive(isActive); }
  void FreezeButtons(bool freeze);

 protected:
  explicit TabAbstract(const ItemKeys& keys) : _keys(keys) {}

  virtual int Price() const = 0;
  void OnWake() override;

 private:
  void OnEnable() override { GetDataOnStartGame(); }
  void OnUpdate() override;
  void ReadPrices();

  ItemKeys _keys;
  Ref<ShopUIManager> _shopUIManager;
};

class CarPanelController : public TabAbstract {
 public:
  CarPanelController() : TabAbstract(kCarKeys) {}

 private:
  int Price() const override { return economyManager->GetCarValue(); }
  void OnWake() override;
};

class EnvPanelController : public TabAbstract {
 public:
  EnvPanelController() : TabAbstract(kEnvironmentKeys) {}

 private:
  int Price() const override { return economyManager->GetEnvValue(); }
};

}  // namespace kesto::tow
