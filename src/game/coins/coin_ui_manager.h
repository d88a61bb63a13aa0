/*
 * Shows the wallet's value as text and rewrites it at every late update, so a change needs no
 * announcement, and switches the whole counter or just the coin animation on and off.
 */
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "game/coins/coin_data.h"

namespace kesto::tow {

// The coin counter that all screens share.
class CoinUIManager : public BaseBehaviour {
 public:
  Ref<ui::Label> CoinText;
  Ref<SceneObject> coinAnimationPanel;

  void SetCoinUIText() { CoinText->SetText(std::to_string(*Coin::coinCount)); }
  void UiSetActive(bool isActive) { Object().SetActive(isActive); }
  void AnimationPlay(bool isPlay) { coinAnimationPanel->SetActive(isPlay); }

 private:
  void OnEnable() override { SetCoinUIText(); }
  void OnLateUpdate() override { SetCoinUIText(); }
};

}  // namespace kesto::tow
