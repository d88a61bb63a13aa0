#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/installers/settings_installer.h"
#include "economy/ui/ui_settings.h"

namespace kesto {

// The consent pages and their two canvases are made at first use and live for the rest of the run.
// No screen is attached to the module, so the calls that would show one have no effect.
class UIManager final : public Module<IUIManager, UISettings, UIContext> {
 public:
  static constexpr std::string_view ModuleKey = "ui-module";

  void SubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) override;
  void UnsubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) override;
  void DispatchUIEvent(UIEventType eventType, const EventData& eventData) override;

  void OpenPopupPageByName(const std::string&, SceneObject&) override {}
  // With the flag, the popup leads up to the system's own prompt and takes its text from remote configuration.
  void OpenNewConsentPopUp(bool shouldShowNativePopUp) override;
  // Announces the opening with OnConsentPopupOpened once analytics is ready to hear of it.
  void OpenConsentManagementPopup(ConsentChangeReason reason) override;
  // Throws for a name that is no template.
  void OpenConsentPopupPageByName(const std::string& name) override;

  void ShowRetryScreen(int score) override { ShowRetryScreen(score, "CONTINUE", "No, thanks"); }
  void ShowRetryScreen(int, const std::string&, const std::string&) override {}
  void ShowNoScoreRetryScreen(const std::string&, const std::string&) override {}
  void ShowResultScreen(int, int, int, bool, bool, bool, float) override {}
  void MultiplyReward(int) override {}
  void CollectReward() override {}

  // The canvas is made from the global configuration's template when it is first shown.
  void SetBannerCanvasShown(bool shown);

 private:
  using UIEvent = ListenerList<const EventData&>;

  void OnInitialize() override { WaitForStep(); }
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
