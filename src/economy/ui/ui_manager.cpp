/*
 * Passes calls on the UI module to the attached screens, runs the UI event bus, and makes the
 * consent pages and the banner canvas on demand. Once the modules are loaded, the navigation
 * targets are brought to the current game state and follow it from then on, and the screens are
 * initialised before the module's step completes. UI events are kept per type in a map whose
 * entries appear at first use. Consent pages are cached by template name, so opening one again
 * shows the same object.
 */
#include "economy/ui/ui_manager.h"

#include "core/data/game_data.h"
#include "core/data/player_records.h"
#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/analytics_module.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "core/util/saturating.h"
#include "economy/panels/ui_navigation_target.h"
#include "economy/screens/shop/ui_shop_panel.h"
#include "economy/screens/ui_result_screen.h"
#include "economy/screens/ui_retry_screen.h"
#include "economy/screens/ui_reward_entry.h"
#include "engine/base/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"

namespace kesto {
namespace {

constexpr int kConsentSortingOrder = 30000;
constexpr std::string_view kOpenCountKey = "_kesto_att_popup_open_count";
constexpr int kNoReward = -1;

// Read anew at each call, so a screen gets the best score as it stands when it is shown.
int BestScore() { return Sdk().DataManager().GetPlayerData().Data().bestScore; }
int RetrySeconds() { return Sdk().GameModManager().GetSettings().GetRetryScreenWaitingSeconds(); }

}  // namespace

void UIManager::OnModulesLoaded() {
  // Applied by hand before subscribing, so that the targets match the present state without
  // waiting for the next change.
  OnStateChanged(Sdk().GameStateManager().GetCurrentState());
  Sdk().GameStateManager().SubscribeStateChange({this, &UIManager::OnStateChanged});
  if (shopPanel) shopPanel->InitializeShopPanel();
  if (retryScreen) retryScreen->InitializeRetryScreen();
  if (resultScreen) resultScreen->InitializeResultScreen();
  // Ends the step that OnInitialize holds open with WaitForStep. It comes last so that the
  // attached screens are initialised by the time the module counts as complete.
  Complete();
}

void UIManager::OnStateChanged(GameState state) {
  for (const Ref<UINavigationTarget>& target : navigationTargets) {
    if (target) target->FollowState(state);
  }
}

void UIManager::SubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) {
  // The map's operator[] makes an empty event for a type not seen before, so subscribing,
  // unsubscribing and dispatching work in any order.
  _uiEventCache[eventType].AddListener(callback);
}

void UIManager::UnsubscribeUIEvent(UIEventType eventType, const OnEventSent& callback) {
  _uiEventCache[eventType].RemoveListener(callback);
}

void UIManager::DispatchUIEvent(UIEventType eventType, const EventData& eventData) {
  _uiEventCache[eventType].Dispatch(eventData);
}

// The canvas is passed by reference so that each caller's own member is filled at first use. The
// page cache is shared by both canvases and keyed by name alone: a cached page is returned under
// the canvas it was first made for.
SceneObject& UIManager::ConsentPage(const std::string& name, Ref<SceneObject>& canvas,
                                    const char* canvasName) {
  if (!canvas) {
    canvas = ui::CreateCanvas(canvasName, kConsentSortingOrder);
    canvas->KeepAcrossScenes();
  }
  // An entry whose reference is empty counts as a miss, and the page made below replaces it.
  if (const auto cached = _consentPopupCache.find(name);
      cached != _consentPopupCache.end() && cached->second) {
    return *cached->second;
  }
  // The cache is written only after this succeeds, so a name that throws leaves no entry behind.
  SceneObject& page = Scene().Instantiate(name, canvas.Get());
  _consentPopupCache[name] = page;
  return page;
}

void UIManager::OpenConsentPopupPageByName(const std::string& name) {
  ConsentPage(name, _consentCanvas, "ConsentCanvas").SetActive(true);
}

void UIManager::OpenNewConsentPopUp(bool shouldShowNativePopUp) {
  SceneObject& page = ConsentPage(INewConsentPopUp::kTemplateName, _newConsentCanvas, "NewConsentCanvas");
  // Without the flag, the buttons keep the text they have. As the page is cached, that can be text
  // set by an earlier call with the flag.
  if (auto* popup = page.Get<INewConsentPopUp>(); popup && shouldShowNativePopUp) {
    popup->SetButtonTexts("Next", "Later", Sdk().ABTestingManager().GetString("kestoConsentPopupContent"));
  }
  page.SetActive(true);

  // The count is kept in the preferences and so runs on from one session to the next. A stored 4
  // becomes 5 and the event carries "5"; at the largest int it stays there instead of overflowing.
  const int openCount = SaturatingAdd(Prefs().GetInt(kOpenCountKey), 1);
  Prefs().SetInt(kOpenCountKey, openCount);
  Sdk().GameEventManager().DispatchGameEvent(GameEventType::OnKestoConsentPopupOpened,
                                             {std::to_string(openCount)});
}

// The reason is stored before the page is made or activated, so code that runs at either moment
// finds it in place.
void UIManager::OpenConsentManagementPopup(ConsentChangeReason reason) {
  *ConsentManagementPopup::PopupOpenReason = reason;
  OpenConsentPopupPageByName(ConsentManagementPopup::kTemplateName);
  // One announcement waits at a time. A second opening during the wait shows the page again but
  // adds no event, and the pending one reports the first call's reason, which the lambda captured
  // by value.
  if (_consentPopupEventWaiter.IsRunning()) return;

  Log::Info("[CONSENT EVENT] Waiting UI Module init to dispatch Consent Popup Open event.");
  _consentPopupEventWaiter =
      Sdk().DoAfter([this] { return IsInitCompleted() && Sdk().AnalyticsManager().IsReadyToTrack(); },
                    [this, reason] {
                      DispatchUIEvent(UIEventType::OnConsentPopupOpened, {std::string(EnumName(reason))});
                      Log::Info("[CONSENT EVENT] Consent Popup Open event dispatched.");
                    });
}

void UIManager::ShowRetryScreen(int score, const std::string& retryButtonText,
                                const std::string& rejectButtonText) {
  if (retryScreen) retryScreen->Show(score, BestScore(), RetrySeconds(), retryButtonText, rejectButtonText);
}

void UIManager::ShowNoScoreRetryScreen(const std::string& retryButtonText,
                                       const std::string& rejectButtonText) {
  if (retryScreen) retryScreen->ShowNoScore(RetrySeconds(), retryButtonText, rejectButtonText);
}

void UIManager::ShowResultScreen(int score, int rewardAmount, int rewardContentItemID, bool success,
                                 bool rewardedWatched, bool skip, float autoCloseSeconds) {
  // This comes before the reward is touched, so without a result screen the reward entry stays
  // unchanged too.
  if (!resultScreen) return;
  // The entry is filled before the screen is shown, so that it doesn't appear with an earlier
  // reward.
  if (rewardEntry && rewardContentItemID != kNoReward) {
    if (const RewardContentItem* reward = Sdk().GameModManager().GetRewardItem(rewardContentItemID)) {
      rewardEntry->Setup(*reward, rewardAmount);
    } else {
      // An unknown reward is no reason to hold back the result: the screen below is still shown,
      // with the entry as it was.
      Log::Error("Result Screen: The catalogue has no reward {}.", rewardContentItemID);
    }
  }
  resultScreen->Show(score, BestScore(), success, rewardedWatched, skip, autoCloseSeconds);
}

void UIManager::MultiplyReward(int multiplier) {
  if (rewardEntry) rewardEntry->MultiplyReward(multiplier);
}

void UIManager::CollectReward() {
  if (rewardEntry) rewardEntry->CollectReward();
}

void UIManager::SetBannerCanvasShown(bool shown) {
  // Hiding a canvas that was never shown makes nothing. The template name is read only here, so
  // changing it later doesn't affect a canvas that exists.
  if (shown && !_bannerCanvas) {
    _bannerCanvas = Scene().Instantiate(Settings().GetGlobalConfig().BannerCanvasTemplate);
  }
  if (_bannerCanvas) _bannerCanvas->SetActive(shown);
}

}  // namespace kesto
