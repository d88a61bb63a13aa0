/*
 * Shows and hides the panels of the game scene and decides what a won level leads to.
 * SetWinPanelActive chooses between the won panel, the special level and the skin offer. The
 * continue button and the rewards of both offers then go through LeaveWonLevel, which asks the
 * game manager for the next level and raises the overlay by an event that this manager listens to
 * while enabled.
 */
#include "game/panels/ui_manager.h"

#include "game/coins/coin_manager.h"
#include "game/flow/game_manager.h"
#include "game/panels/game_panel.h"
#include "game/panels/no_ads_panel.h"
#include "game/panels/offers.h"
#include "game/panels/rate_us_controller.h"
#include "game/panels/simple_panels.h"
#include "game/panels/tap_hold.h"
#include "game/panels/win_panel.h"

namespace kesto::tow::Managers {

UIManager& UIManager::InScene() { return *Ref<UIManager>(Scene().Find<UIManager>(Search::IncludeInactive)); }

void UIManager::OnWake() { _gameManager = GameManager::InScene(); }

void UIManager::OnStart() {
  SetGamePanelActive(true);
  winPanel->SetActive(false);
  SetFailPanelActive(false);
  SetPausePanelActive(false);
  NoAdsPanelSetActive(false);
  SpecialOfferPanelSetActive(false);
  // A won panel that was already inactive gets no OnDisable from the call above, so false is
  // raised here as well.
  CoinManager::uiAction->Raise(false);
}

// The return type is looked up outside the class, so it means the panel's type and not this method
// of the same name.
WinPanel& UIManager::WinPanel() const { return *winPanel; }

void UIManager::SetGamePanelActive(bool isActive) { gamePanel->SetActive(isActive); }
void UIManager::SetFailPanelActive(bool isActive) { failPanel->SetActive(isActive); }
void UIManager::SetPausePanelActive(bool isActive) { pausePanel->SetActive(isActive); }
void UIManager::SpecialOfferPanelSetActive(bool isActive) { specialOfferPanel->SetActive(isActive); }
void UIManager::NoAdsPanelSetActive(bool isActive) { noAdsPanel->SetActive(isActive); }
void UIManager::SetLevelText(std::string level) { gamePanel->SetLevelText(std::move(level)); }

// The won panel or an offer takes the place of the level, or of an offer, while the player may still be
// tapping at them.
void UIManager::SetWinPanelActive(bool isActive, bool no) {
  // Under the rate-us panel no finger reaches it until the answer, which holds the taps then.
  const Ref<RateUsController> rateUs = Scene().Find<RateUsController>();
  if (isActive && !(rateUs && rateUs->IsPanelActive())) HoldTaps();
  const bool offerIsDue = _gameManager->CheckSpecialOffer();
  if (!offerIsDue || no) return winPanel->SetActive(isActive);

  // The won panel raises this from its own OnEnable, which does not run when an offer takes its
  // place.
  CoinManager::uiAction->Raise(true);
  // Level 6 gets the special level and level 7 a skin. When every skin is unlocked, GetRewardedUI
  // calls this method again with `no` set, which ends at the won panel and cannot come back here.
  if (_gameManager->_level % 2 == 0) return SpecialOfferPanelSetActive(isActive);
  Ref<SkinRewardedController>(Object().GetInChildren<SkinRewardedController>())->GetRewardedUI();
}

bool UIManager::CheckRewardedAd() {
  const bool ready = AdsController::Instance->RewardedReadyToShow();
  if (!ready) NoAdsPanelSetActive(true);
  return ready;
}

void UIManager::LeaveWonLevel() {
  GameManager::InScene().NextLevel(false, 1);
  ignorePanelActivate->Raise(true);
}

}  // namespace kesto::tow::Managers
