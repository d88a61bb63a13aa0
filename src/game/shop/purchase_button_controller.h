#pragma once

#include <string>

#include "engine/base/run_local.h"
#include "engine/ui/controls/button.h"
#include "game/flow/ads_controller.h"

namespace kesto::tow {

class ShopUIManager;

// The shop's two buttons: an unlock in the current tab for coins, and coins for an ad.
class PurchaseButtonController : public Behaviour {
 public:
  // Raised when the buy button is pressed, and again when the scan has ended.
  static inline RunLocal<ListenerList<>> click;

  Ref<ui::Button> buyButton, rewarded;
  Ref<ui::Label> buyButtonValue, buyWithAdValue;
  RewardEvent setRewarded;

  // Shows the current tab's amounts, and checks the coins.
  void PurchaseButtonCheck();
  // The buy button works only while the current tab can sell something.
  void CheckCoin();

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override { CheckCoin(); }
  void OnDisable() override;

  void ClickAction() { PurchaseButtonCheck(); }
  void Buy();
  void BuyWRewarded();
  void SetReward(const std::string& context, const std::string& adUnitId, bool isSecondary);

  Ref<ShopUIManager> _shopUIManager;
};

}  // namespace kesto::tow
