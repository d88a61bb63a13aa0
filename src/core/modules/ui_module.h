#pragma once

#include <string>

#include "core/modules/consent_module.h"
#include "core/modules/module.h"

namespace kesto {

class IUISettings;
class SceneObject;

enum class UIEventType {
  None,
  OnSettingsButtonClicked,
  OnSoundButtonClicked,
  OnVibrationButtonClicked,
  OnGDPRButtonClicked,
  OnShopButtonClicked = 7,  // 5 and 6 are reserved.
  OnGiftButtonClicked,
  OnChallengesButtonClicked,
  OnRankingButtonClicked,
  OnOpenPopup,
  OnRateUsButtonClicked,
  OnGameOver,
  OnRewardedAdButtonClicked,
  OnConsentPopupOpened,
};

enum class MobileDeviceType { iPhone_8, iPhone_XR, galaxy_s9_plus };

using OnEventSent = Listener<const EventData&>;

// The bus for UI events, and the way into the SDK's own popups and screens. Main thread only.
class IUIManager : public IModule, public IConfigurable<IUISettings> {
 public:
  virtual void SubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) = 0;
  virtual void UnsubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) = 0;
  virtual void DispatchUIEvent(UIEventType eventType, const EventData& eventData) = 0;

  virtual void OpenPopupPageByName(const std::string& popupName, SceneObject& parentCanvas) = 0;
  virtual void OpenNewConsentPopUp(bool shouldShowNativePopUp) = 0;
  virtual void OpenConsentManagementPopup(ConsentChangeReason reason) = 0;
  virtual void OpenConsentPopupPageByName(const std::string& name) = 0;

  virtual void ShowRetryScreen(int score) = 0;
  virtual void ShowRetryScreen(int score, const std::string& retryButtonText,
                               const std::string& rejectButtonText) = 0;
  virtual void ShowNoScoreRetryScreen(const std::string& retryButtonText,
                                      const std::string& rejectButtonText) = 0;
  virtual void ShowResultScreen(int score, int rewardAmount, int rewardContentItemID, bool success,
                                bool rewardedWatched, bool skip, float autoCloseSeconds) = 0;
  virtual void MultiplyReward(int multiplier) = 0;
  virtual void CollectReward() = 0;
};

}  // namespace kesto
