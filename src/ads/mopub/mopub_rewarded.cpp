/*
 * Loads, shows and reloads two rewarded video units through the MoPub service and passes their
 * events on to the ad manager. LoadFirst makes the first requests; the service then answers
 * through the handlers, which pick the slot by unit id and, after a close, expiry or failure, ask
 * for the next ad. Request is the common gate: it stops when the unit is ready or loading, and
 * turns a wait into a delayed call to itself. Retry delay and last request time are shared by both
 * units, while context and loading flag are kept per slot.
 */
#include "ads/mopub/mopub_rewarded.h"

#include "ads/mopub/ad_statistics.h"
#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/clock.h"
#include "services/mediation/mopub.h"

namespace kesto {

constexpr auto kType = AdvertisementData::AdType::RewardedAd;

// The request time starts at construction, so the first request logs the seconds since then.
MopubRewarded::MopubRewarded(IMoPub& mopub, std::string primaryUnit, std::string secondaryUnit)
    : _mopub(mopub),
      _primary{std::move(primaryUnit)},
      _secondary{std::move(secondaryUnit)},
      _lastRewardedRequest(Time().UnixMs()) {}

// The copy is made under the lock; a reference would be read after its release, while Show may be
// assigning the string.
std::string MopubRewarded::LastShownContext() const {
  const std::lock_guard lock(_lastShownMutex);
  return _lastShownRewardedContext;
}

// Has to run before LoadFirst: the loading flag that Request sets is cleared only in OnLoaded and
// OnFailed.
void MopubRewarded::ListenToService() {
  _mopub.OnRewardedVideoReceivedRewardEvent.Add(this, &MopubRewarded::OnReceivedReward);
  _mopub.OnRewardedVideoClosedEvent.Add(this, &MopubRewarded::OnClosed);
  _mopub.OnRewardedVideoFailedEvent.Add(this, &MopubRewarded::OnFailed);
  _mopub.OnRewardedVideoShownEvent.Add(this, &MopubRewarded::OnShown);
  _mopub.OnRewardedVideoLoadedEvent.Add(this, &MopubRewarded::OnLoaded);
  _mopub.OnRewardedVideoExpiredEvent.Add(this, &MopubRewarded::OnExpired);
  _mopub.OnRewardedVideoFailedToPlayEvent.Add(this, &MopubRewarded::OnFailedToPlay);
  _mopub.OnRewardedVideoLeavingApplicationEvent.Add(this, &MopubRewarded::OnLeavingApplication);
  _mopub.OnRewardedVideoClickedEvent.Add(this, &MopubRewarded::OnClicked);
}

void MopubRewarded::LoadFirst() {
  for (const bool secondary : {false, true}) {
    // An empty secondary id means that there is no such unit; the primary is requested without
    // this test.
    if (!secondary || !_secondary.unit.empty()) {
      Request(CoolOff("secondsBeforeLoadingFirstRewarded", "rewarded"), secondary);
    }
  }
}

bool MopubRewarded::IsReady(bool secondary) const { return _mopub.HasRewardedVideo(Unit(secondary)); }

// Turns an exception from the service into "not ready", so that Request goes on to ask for an ad.
// Show uses IsReady instead and lets the exception through.
bool MopubRewarded::IsKnownToBeReady(bool secondary) const {
  try {
    return IsReady(secondary);
  } catch (const std::exception&) {
    return false;
  }
}

void MopubRewarded::Show(const std::string& context, bool secondary) {
  Log::Info("[MOPUB AD PROVIDER] ShowRewardedAd");
  Slot& slot = SlotOf(secondary);
  if (!IsReady(secondary)) {
    // Later events of this unit then carry an empty context instead of that of an earlier show.
    // LastShownContext keeps its value.
    slot.context.clear();
    Log::Info("[MOPUB AD PROVIDER] Rewarded Ad is not ready");
    return;
  }
  Log::Info("[MOPUB AD PROVIDER] OnRewardedVideoReadyShow adUnitID: {}", slot.unit);
  // Stored before the service is called, because the handlers read it back through ContextOf.
  slot.context = context;
  Sdk().AdManager().CallbackRewardedAdTriggered(context, slot.unit);
  {
    // The lock ends before ShowRewardedVideo: a listener that calls LastShownContext during that
    // call would otherwise lock the same mutex twice.
    const std::lock_guard lock(_lastShownMutex);
    _lastShownRewardedContext = context;
  }
  _mopub.ShowRewardedVideo(slot.unit);
}

void MopubRewarded::Request(int coolOff, bool secondary) {
  Slot& slot = SlotOf(secondary);
  if (const bool ready = IsKnownToBeReady(secondary); ready || slot.loading) {
    Log::Info("[MOPUB AD PROVIDER] {}Rewarded Ad loaded or currently loading",
              secondary && !ready ? "Secondary " : "");
    return;
  }
  // With a coolOff of 5 nothing is requested now. After 5 seconds Request runs again with 0 and
  // repeats the check above, so it stops if another call has loaded the unit meanwhile.
  if (coolOff != 0) {
    Log::Info("[MOPUB AD PROVIDER] Delaying Rewarded Ad request for {} seconds", coolOff);
    CallAfterRealTime(*this, coolOff, [this, secondary] { Request(0, secondary); });
    return;
  }

  // The exchange stores the new time and yields the old one: 10000 followed by 12500 logs 2.5
  // seconds. The earlier request may have been for the other unit.
  const int64_t now = Time().UnixMs();
  Log::Info("[CONSENT] Requesting rewarded with consent status: {}", EnumName(_mopub.CurrentConsentStatus()));
  Log::Info("[MOPUB AD PROVIDER] RequestRewardedAd after {} seconds delaying",
            static_cast<double>(now - std::exchange(_lastRewardedRequest, now)) / 1000);
  const std::string keywords = TargetingKeywords(kType);
  Sdk().AdManager().CallbackRewardedAdRequested(slot.unit, keywords);
  Log::Info("[SECONDARY] Rewarded requested. Adunit: {}, isSecondary: {}", slot.unit,
            BoolText(IsSecondary(slot.unit)));
  _mopub.RequestRewardedVideo(slot.unit, keywords);
  // Set after the call, so that a request that throws leaves the unit open to the next attempt.
  slot.loading = true;
}

void MopubRewarded::RelayFinished(const std::string& unit) {
  Sdk().AdManager().CallbackRewardedAdFinished(ContextOf(unit), unit, IsSecondary(unit));
}

void MopubRewarded::FinishAndLoadNext(const std::string& unit) {
  RelayFinished(unit);
  Request(CoolOff("secondsBeforeLoadingNextRewarded", "rewarded"), IsSecondary(unit));
}

void MopubRewarded::OnLoaded(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnRewardedVideoLoaded adUnitID: {}", unit);
  // A load of either unit resets the delay for both.
  _retryDelay.Reset();
  RecordRequestStatus(kType, true);
  // Before the listeners: were one of them to throw, the unit would count as loading for ever.
  SlotOf(IsSecondary(unit)).loading = false;
  Sdk().AdManager().CallbackRewardedAdLoaded(unit);
  Log::Info("[SECONDARY] Rewarded loaded. Adunit: {}, isSecondary: {}", unit, BoolText(IsSecondary(unit)));
}

void MopubRewarded::OnFailed(const std::string& unit, const std::string& error) {
  // Cleared first, since Request at the end returns early while the flag is set.
  SlotOf(IsSecondary(unit)).loading = false;
  const int delay = _retryDelay.Next();
  Log::Info("[MOPUB AD PROVIDER] OnRewardedVideoFailed adUnitID: {}, error: {}", unit, error);
  RecordRequestStatus(kType, false);
  Sdk().AdManager().CallbackRewardedAdFailed(unit, error);
  // A failed load also counts as finished, with the context of the unit's last show request, which
  // may be empty.
  RelayFinished(unit);
  Log::Info("[MOPUB AD PROVIDER] - retry ad request in {} seconds", delay);
  Request(delay, IsSecondary(unit));
}

void MopubRewarded::OnShown(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnRewardedVideoShown adUnitID: {}", unit);
}

void MopubRewarded::OnClicked(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnRewardedVideoClicked adUnitID: {}", unit);
  Sdk().AdManager().CallbackRewardedAdClicked(ContextOf(unit), unit);
}

// The label and the amount are only logged; listeners get the context, the unit and whether it is
// the secondary one.
void MopubRewarded::OnReceivedReward(const std::string& unit, const std::string& label, float amount) {
  Log::Info("[MOPUB AD PROVIDER] OnRewardedVideoReceivedRewardEvent adUnitID: {}, label: {}, amount: {}",
            unit, label, amount);
  Sdk().AdManager().CallbackRewardedAdRewarded(ContextOf(unit), unit, IsSecondary(unit));
}

void MopubRewarded::OnClosed(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnRewardedVideoClosed adUnitID: {}", unit);
  // Listeners hear of the dismissal before the finish, and of both before the next request.
  Sdk().AdManager().CallbackRewardedAdDismissed(ContextOf(unit), unit, IsSecondary(unit));
  FinishAndLoadNext(unit);
}

void MopubRewarded::OnExpired(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnRewardedVideoExpired(Expired) adUnitID: {}", unit);
  Sdk().AdManager().CallbackRewardedAdExpired(unit);
  FinishAndLoadNext(unit);
}

// Listeners get no failure call here, only the finish. The next load waits the ordinary cool-off
// and leaves the retry delay as it was.
void MopubRewarded::OnFailedToPlay(const std::string& unit, const std::string& error) {
  Log::Info("[SECONDARY] Rewarded failed. AdUnit: {}, isSecondary: {}", unit, BoolText(IsSecondary(unit)));
  Log::Info("[MOPUB AD PROVIDER] OnRewardedVideoFailedToPlay(failed) adUnitID: {}, error: {}", unit, error);
  FinishAndLoadNext(unit);
}

void MopubRewarded::OnLeavingApplication(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnRewardedVideoLeavingApplication adUnitID: {}", unit);
}

}  // namespace kesto
