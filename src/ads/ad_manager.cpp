/*
 * Stands between the game and the ad provider's adapter: it decides whether an ad may be shown,
 * passes the request on and reports refusals. OnInitialize creates the adapter and OnModulesLoaded
 * connects it to the game's events, so calls made earlier are turned away with a warning. Level,
 * session and reward events keep the state that is handed, through this manager, to the
 * interstitial rules. Showing an ad also depends on the global advertisement switch, which is read
 * anew at each call.
 */
#include "ads/ad_manager.h"

#include <limits>

#include "core/data/advertisement_data.h"
#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "core/modules/machine_learning_module.h"
#include "core/util/kesto_extensions.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/clock.h"

namespace kesto {
namespace {

bool IsSwitchedOn() { return Sdk().KestoGlobalConfig().advertisementEnabled; }

// The consequence completes the warning's sentence, so callers word it to follow "Disabled,".
bool IsSwitchedOnOrWarn(std::string_view consequence) {
  if (IsSwitchedOn()) return true;
  Log::Warning("[AD MANAGEMENT] Ad Management Disabled, {}", consequence);
  return false;
}

bool InterstitialMayStandIn() {
  return Sdk().ABTestingManager().GetBool("showInterstitialInsteadOfRewarded");
}

// Falls back to "default" when nothing usable is left, so the provider is not given an empty
// context.
std::string CleanContext(const std::string& context) {
  std::string cleaned = KestoExtensions::ToAlphanumericUnderscore(context);
  if (!cleaned.empty()) return cleaned;
  Log::Error(
      "[AD MANAGEMENT] [ShowRewardedAd] Given context string is invalid. Should only have alphanumeric "
      "characters, '-' or '_' in it. Fallback to \"default\".");
  return "default";
}

}  // namespace

void AdManager::OnInitialize() {
  // Makes an entry for every event type up front, because FindProviderEvent looks them up with
  // at(), which throws on a missing key.
  for (const auto type : EnumValues<AdProviderEventType>()) _adProviderEventCache.try_emplace(type);
  auto adapter = Settings().GetAdapter();
  adapter->Initialize(Settings());
  adapter->BannerVisibilityChanged.Add(this,
                                       [this](bool visible) { CallbackBannerVisibilityChanged(visible); });
  // Stored only after its setup, so HasAdapter still answers false to any call made while the
  // adapter initializes.
  _adProvider = std::move(adapter);
  WaitForStep();
}

// Relies on OnInitialize having run, as it uses the adapter without a check. The Complete at its
// end answers the WaitForStep there.
void AdManager::OnModulesLoaded() {
  _adProvider->SetBannerProperties(_adConfiguration.UseAutoRefresh(),
                                   _adConfiguration.BannerRefreshInterval());
  IGameEventManager& events = Sdk().GameEventManager();
  events.SubscribeGameEvent(GameEventType::OnLevelFailed, {this, &AdManager::OnLevelFailed});
  events.SubscribeGameEvent(GameEventType::OnLevelPassed, {this, &AdManager::OnLevelPassed});
  events.SubscribeGameEvent(GameEventType::OnLevelStarted, {this, &AdManager::OnLevelStarted});
  SubscribeRewardedAdRewarded({this, &AdManager::OnRewarded});
  events.SubscribeGameEvent(GameEventType::OnSessionStart, {this, &AdManager::OnSessionStart});
  Complete();
}

bool AdManager::AllowsEvents() const {
  return IsSwitchedOnOrWarn("ad manager events are disabled at the moment.");
}

bool AdManager::HasAdapter(std::string_view operation) const {
  if (!_adProvider) Log::Warning("[AD MANAGEMENT] [{}] The ad module is not initialized yet.", operation);
  return _adProvider != nullptr;
}

// Null means that the caller does nothing: a subscription, removal or dispatch that comes before
// initialization or while ads are off is dropped, not kept for later.
AdProviderEvent* AdManager::FindProviderEvent(AdProviderEventType type, std::string_view operation) {
  const bool usable =
      HasAdapter(operation) && IsSwitchedOnOrWarn("ad provider events are disabled at the moment.");
  return usable ? &_adProviderEventCache.at(type) : nullptr;
}

void AdManager::SubscribeAdProviderEvent(AdProviderEventType type, const OnAdProviderEventSent& callback) {
  // The event's + operator is called for its effect, adding the callback; - below removes it.
  if (auto* event = FindProviderEvent(type, "SubscribeAdProviderEvent")) *event + callback;
}

void AdManager::UnsubscribeAdProviderEvent(AdProviderEventType type, const OnAdProviderEventSent& callback) {
  if (auto* event = FindProviderEvent(type, "UnsubscribeAdProviderEvent")) *event - callback;
}

void AdManager::DispatchAdProviderEvent(AdProviderEventType type, const EventData& eventData) {
  if (auto* event = FindProviderEvent(type, "DispatchAdProviderEvent")) event->Dispatch(eventData);
}

// Prefers a rewarded ad and, if remote configuration allows, falls back to an interstitial. That
// one goes straight to the provider: the interstitial rules are not asked and the count of games
// since the last interstitial is not reset. Its context lets OnRewarded tell where the reward came
// from.
void AdManager::ShowRewardedAd(const std::string& context, bool useSecondary) {
  if (!HasAdapter("ShowRewardedAd") || !IsSwitchedOnOrWarn("unable to show rewarded ad.")) return;
  const std::string cleanContext = CleanContext(context);
  if (_adProvider->RewardedAdReadyToShow(useSecondary)) {
    _adProvider->ShowRewardedAd(cleanContext, useSecondary);
    return;
  }
  if (!InterstitialMayStandIn()) return;
  if (!_adProvider->InterstitialAdReadyToShow()) {
    Log::Info("[MOPUB AD PROVIDER] Interstitial not ready to show instead of Rewarded Ad");
    return;
  }
  Log::Info("[MOPUB AD PROVIDER] Showing Interstitial instead of Rewarded Ad");
  _adProvider->ShowInterstitialAd(InterstitialAdContext::InsteadOfRewarded);
}

bool AdManager::RewardedAdReadyToShow(bool isSecondary) {
  if (!HasAdapter("RewardedAdReadyToShow") || !IsSwitchedOn()) return false;
  // Mirrors the choice in ShowRewardedAd, so that an interstitial counts as ready only when it
  // would really be shown instead.
  return _adProvider->RewardedAdReadyToShow(isSecondary) ||
         (InterstitialMayStandIn() && _adProvider->InterstitialAdReadyToShow());
}

// An empty verdict means that the ad may be shown; otherwise the first rule to refuse decides, and
// later ones are not run. Though const, the check can change the remote configuration's overrides,
// even when the caller only asks about readiness.
InterstitialVerdict AdManager::CheckKestoSDKInterstitialRules(InterstitialAdContext context) const {
  if (!IsSwitchedOn()) {
    return InterstitialRefusal{"Ad Management Disabled, unable to show interstitial ad.",
                               "Ad Management Disabled"};
  }

  // Done before the rules, so that a rule that reads remote values sees those chosen for this
  // player's tolerance.
  if (IABTestingManager& remote = Sdk().ABTestingManager(); remote.GetBool("useMLConfigs")) {
    const bool tolerant = Sdk().MLManager().AdToleratorModel().IsAdTolerator();
    remote.SetMLOverrides(tolerant ? MLConfigKeys::AdToleratorTrue : MLConfigKeys::AdToleratorFalse);
  }
  for (const InterstitialAdRule& rule : InterstitialRulesFor(context)) {
    if (auto refusal = rule.CheckRule({*this, Sdk().DataManager().GetTracking().Data(), _adConfiguration})) {
      return refusal;
    }
  }
  return std::nullopt;
}

// True means that the request went to the provider, not that the ad was seen. Each refusal after
// the adapter check is also reported through the rejection callback, with a short reason.
bool AdManager::ShowInterstitialAd(InterstitialAdContext context) {
  if (!HasAdapter("ShowInterstitialAd")) return false;
  const std::string contextName(EnumName(context));
  const std::string& unit = Settings().GetInterstitialAdID();

  if (const auto refusal = CheckKestoSDKInterstitialRules(context)) {
    Log::Warning("[AD MANAGEMENT] [ShowInterstitialAd] {}", refusal->rejectReasonDebug);
    CallbackInterstitialAdRejected(contextName, unit, refusal->rejectReason);
    return false;
  }
  if (!_adProvider->InterstitialAdReadyToShow()) {
    Log::Warning("[AD MANAGEMENT] Interstitial Ad is not ready.");
    CallbackInterstitialAdRejected(contextName, unit, "adProviderNotReady");
    return false;
  }
  // Starts the count again: after three level starts it goes from 3 to 0, and the next start makes
  // it 1.
  _gamesPlayedSinceLastInterstitial = 0;
  CallbackInterstitialAdTriggered(contextName, unit);
  _adProvider->ShowInterstitialAd(context);
  return true;
}

// Applies the same tests as ShowInterstitialAd but only logs a refusal, so asking does not count
// as a rejected ad.
bool AdManager::InterstitialAdReadyToShow(InterstitialAdContext context) {
  if (!HasAdapter("InterstitialAdReadyToShow")) return false;
  const auto refusal = CheckKestoSDKInterstitialRules(context);
  if (!refusal && _adProvider->InterstitialAdReadyToShow()) return true;
  Log::Warning("[AD MANAGEMENT] [InterstitialAdReadyToShow] {}",
               refusal ? refusal->rejectReasonDebug : "Ad provider is not ready to show an interstitial ad.");
  return false;
}

void AdManager::ShowBannerAd(MoPubBase::AdPosition position, MoPubBase::MaxAdSize maxSize) {
  if (HasAdapter("ShowBannerAd") && IsSwitchedOnOrWarn("unable to show banner ad.")) {
    _adProvider->ShowBannerAd(position, maxSize);
  }
}

// Does not look at the switch, so a banner already on screen can still be hidden after ads are
// turned off.
void AdManager::HideBannerAd() {
  if (HasAdapter("HideBannerAd")) _adProvider->HideBannerAd();
}

ConsentApplicability AdManager::IsConsentApplicable() {
  return HasAdapter("IsConsentApplicable") ? _adProvider->IsConsentApplicable()
                                           : ConsentApplicability::Unknown;
}

void AdManager::OnLevelStarted(const EventData& data) {
  // A game whose levels have no numbers is not held back by the level rule.
  _lastPlayedLevel = ParseInt(TextAt(data, 0)).value_or(std::numeric_limits<int>::max());
  Log::Info("Current level:{}", _lastPlayedLevel);
  // The time of a failure moves to _lastFailTime only when the next level starts, so during play
  // it tells of an earlier attempt. The flag stays set until a level is passed.
  if (_lastLevelFailed) {
    _lastFailTime = _currentFailTime;
    Log::Info("_lastFailTime:{}", KestoExtensions::DateText(_lastFailTime));
  }
  _currentRewardedWatchStatus = false;
  // Counts starts, not finished levels, so a retry counts as well.
  ++_gamesPlayedSinceLastInterstitial;
}

void AdManager::OnLevelPassed(const EventData&) {
  _lastLevelFailed = false;
  _currentProgressLevel = 1;
}

// Progress is the event's second value: "1,234.5" is read as 1234.5, and text that is no number
// gives 1, the value a passed level gets. The failure's time waits in _currentFailTime for
// OnLevelStarted.
void AdManager::OnLevelFailed(const EventData& data) {
  std::string progress(TextAt(data, 1));
  std::erase(progress, ',');  // Thousands separators.
  _currentProgressLevel = ParseFloat(progress).value_or(1);
  _lastLevelFailed = true;
  _currentFailTime = Time().UnixMs();
  Log::Info("_currentFailTime:{}", KestoExtensions::DateText(_currentFailTime));
}

// Clears the statistics of all three ad types, so that impressions are counted per session.
void AdManager::OnSessionStart(const EventData&) {
  using enum AdvertisementData::AdType;
  AdvertisementData& statistics = Sdk().DataManager().GetAdData().Data();
  for (const auto type : {BannerAd, RewardedAd, InterstitialAd}) statistics.SetPriority(type, -1);
  for (const auto type : {BannerAd, RewardedAd, InterstitialAd}) statistics.SetAdImpressionCount(type, 0);
}

// Any reward sets the status, whatever its context, which only decides whether a line is logged.
// The next level start clears it.
void AdManager::OnRewarded(const std::string& context, const std::string&, bool) {
  if (context == EnumName(InterstitialAdContext::InsteadOfRewarded)) {
    Log::Info("[AD MANAGEMENT] Rewarded status setted by Interstitial Ad");
  }
  _currentRewardedWatchStatus = true;
}

}  // namespace kesto
