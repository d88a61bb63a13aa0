#pragma once

#include <string>

#include "engine/base/listener_list.h"
#include "engine/base/run_local.h"
#include "game/panels/ui_abstract.h"

namespace kesto::tow {

class FailPanel;
class GameManager;
class GamePanel;
class NoAdsPanel;
class PausePanel;
class SpecialOfferPanel;
class WinPanel;

namespace Managers {

// Switches the panels of the game scene. Its own SetActive shows or hides them all.
class UIManager : public UIAbstract {
 public:
  // Also while it is hidden. Throws when the scene has none.
  static UIManager& InScene();
  // Raise it to put up, or take down, the overlay that stops every tap.
  static inline RunLocal<ListenerList<bool>> ignorePanelActivate;

  Ref<GamePanel> gamePanel;
  Ref<tow::WinPanel> winPanel;
  Ref<FailPanel> failPanel;
  Ref<PausePanel> pausePanel;
  Ref<NoAdsPanel> noAdsPanel;
  Ref<SpecialOfferPanel> specialOfferPanel;
  Ref<SceneObject> ignorePanel;

  tow::WinPanel& WinPanel() const;

  void SetGamePanelActive(bool isActive);
  void SetFailPanelActive(bool isActive);
  void SetPausePanelActive(bool isActive);
  void SpecialOfferPanelSetActive(bool isActive);
  void NoAdsPanelSetActive(bool isActive);
  void IgnorePanelSetActive(bool isActive) { ignorePanel->SetActive(isActive); }
  // The won panel or, when one is due and `no` is false, an offer in its place.
  void SetWinPanelActive(bool isActive, bool no);
  void SetLevelText(std::string level);

  // Whether a rewarded ad can be shown now. If not, it shows the notice that says so.
  bool CheckRewardedAd();
  // Goes on with the level's plain coins, and takes no more taps meanwhile.
  static void LeaveWonLevel();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override { ignorePanelActivate->Add(this, &UIManager::IgnorePanelSetActive); }
  void OnDisable() override { ignorePanelActivate->Remove(this, &UIManager::IgnorePanelSetActive); }

  Ref<GameManager> _gameManager;
};

}  // namespace Managers
}  // namespace kesto::tow
