#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/installers/settings_installer.h"
#include "economy/ui/ui_event.h"
#include "economy/ui/ui_settings.h"

namespace kesto {

class UINavigationTarget;
class UIPopup;
class UIResultScreen;
class UIRetryScreen;
class UIRewardEntry;
class UIShopPanel;

// The consent pages and their two canvases are made at first use and live for the rest of the run.
class UIManager final : public Module<IUIManager, UISettings, UIContext> {
 public:
  // What the module drives. It attaches nothing itself, and a call for a screen that is absent has no effect.
  // Those attached by the time the module's step finishes are initialised then.
  Ref<UIPopup> popup;
  Ref<UIRetryScreen> retryScreen;
  Ref<UIResultScreen> resultScreen;
  Ref<UIShopPanel> shopPanel;
  Ref<UIRewardEntry> rewardEntry;
  std::vector<Ref<UINavigationTarget>> navigationTargets;

  void SubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) override;
  void UnsubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) override;
  void DispatchUIEvent(UIEventType eventType, const EventData& eventData) override;

  void OpenPopupPageByName(const std::string&, SceneObject*) override {}
  // With the flag, the popup leads up to the system's own prompt and takes its text from remote
  // configuration.
  void OpenNewConsentPopUp(bool shouldShowNativePopUp) override;
  // Announces the opening with OnConsentPopupOpened once analytics is ready to hear of it.
  void OpenConsentManagementPopup(ConsentChangeReason reason) override;
  // Throws for a name that is no template.
  void OpenConsentPopupPageByName(const std::string& name) override;

  void ShowRetryScreen(int score) override { ShowRetryScreen(score, "CONTINUE", "No, thanks"); }
  void ShowRetryScreen(int score, const std::string& retryButtonText,
                       const std::string& rejectButtonText) override;
  void ShowNoScoreRetryScreen(const std::string& retryButtonText,
                              const std::string& rejectButtonText) override;
  // A reward id of -1 leaves the reward entry as it is.
  void ShowResultScreen(int score, int rewardAmount, int rewardContentItemID, bool success,
                        bool rewardedWatched, bool skip, float autoCloseSeconds) override;
  void MultiplyReward(int multiplier) override;
  void CollectReward() override;

  // The canvas is made from the global configuration's template when it is first shown.
  void SetBannerCanvasShown(bool shown);

 private:
  void OnInitialize() override { WaitForStep(); }
  void OnModulesLoaded() override;
  void OnStateChanged(GameState state);
  SceneObject& ConsentPage(const std::string& name, Ref<SceneObject>& canvas, const char* canvasName);

  std::map<UIEventType, UIEvent> _uiEventCache;
  std::map<std::string, Ref<SceneObject>> _consentPopupCache;
  RoutineHandle _consentPopupEventWaiter;
  Ref<SceneObject> _consentCanvas, _newConsentCanvas, _bannerCanvas;
};

class UISettingsInstaller final : public SettingsInstaller<UISettings, UIManager> {
 public:
  // Tells the installers of different devices apart.
  std::string Label;

  void Describe(Fields& fields) {
    fields("label", Label);
    SettingsInstaller::Describe(fields);
  }
};

}  // namespace kesto
