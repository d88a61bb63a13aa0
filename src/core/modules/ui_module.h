#pragma once

#include <string>
#include <vector>

#include "core/modules/consent_module.h"
#include "core/modules/game_mod_module.h"
#include "core/modules/module.h"

namespace kesto {

class GlobalUIConfigurations;
class SceneObject;
struct MobileDeviceSpecs;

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

// Which panels and popups the SDK's screens are built from, and for what device.
class IUISettings : public ModuleSettings {
 public:
  // The names of object templates.
  std::string PopupTemplate, RetryScreenTemplate, ResultScreenTemplate, ShopPanelTemplate,
      RewardEntryTemplate, ConsentPopupTemplate;

  virtual GlobalUIConfigurations& GetGlobalConfig() = 0;
  virtual const std::string& GetSettingsName() const = 0;
  // Null when the global configuration does not know the device.
  virtual const MobileDeviceSpecs* GetMobileDevice() const = 0;
  virtual MobileDeviceType GetMobileDeviceType() const = 0;

  virtual std::vector<int> GetUIPanelItemIds() const = 0;
  // An id that is listed already moves to the end.
  virtual void AddUIPanelItem(int itemId) = 0;
  virtual void DeleteUIPanelItem(int itemId) = 0;
  virtual void SetUIPanelItems(const ContentItemList& items) = 0;
  virtual void SetUIPanelItemIds(std::vector<int> itemIds) = 0;

  virtual std::vector<int> GetUIPopupItemIds() const = 0;
  virtual void AddUIPopupItem(int itemId) = 0;
  virtual void DeleteUIPopupItem(int itemId) = 0;
  virtual void SetUIPopupItems(const ContentItemList& items) = 0;
  virtual void SetUIPopupItemIds(std::vector<int> itemIds) = 0;
};

// The bus for UI events, and the way into the SDK's own popups and screens. Main thread only.
class IUIManager : public IModule, public IConfigurable<IUISettings> {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::UI);

  virtual void SubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) = 0;
  virtual void UnsubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) = 0;
  virtual void DispatchUIEvent(UIEventType eventType, const EventData& eventData) = 0;

  virtual void OpenPopupPageByName(const std::string& popupName, SceneObject* parentCanvas) = 0;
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
