/*
 * Drives the banner through a single routine that waits, requests and then leaves the answer to
 * the service's events. Show and Hide record what the game wants, and OnLoaded applies the latest
 * wish when the ad arrives. Without auto refresh, OnLoaded and OnFailed each start the next
 * routine, which keeps the cycle going. The routine handle and the pending flag together keep Show
 * from sending a second request while one is waiting or unanswered.
 */
#include "ads/mopub/mopub_banner.h"

#include "ads/mopub/ad_statistics.h"
#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "services/mediation/mopub.h"

namespace kesto {

constexpr auto kType = AdvertisementData::AdType::BannerAd;

MopubBanner::MopubBanner(IMoPub& mopub, std::string unit, ListenerList<bool>& visibilityChanged)
    : _mopub(mopub), _bannerAdUnitId(std::move(unit)), _visibilityChanged(visibilityChanged) {}

void MopubBanner::ListenToService() {
  _mopub.OnAdFailedEvent.Add(this, &MopubBanner::OnFailed);
  _mopub.OnAdClickedEvent.Add(this, &MopubBanner::OnClicked);
  _mopub.OnAdLoadedEvent.Add(this, &MopubBanner::OnLoaded);
  _serviceStarted = true;
}

void MopubBanner::SetProperties(bool useAutoRefresh, float refreshInterval) {
  _useBannerAutoRefresh = useAutoRefresh;
  _refreshInterval = refreshInterval;
  Log::Info("[Mopub Ad Provider] _bannerRefreshInterval:{}", refreshInterval);
}

// A loaded banner appears at once. Without auto refresh a new request follows as well, unless a
// routine is held or an answer is due. The routine takes its own copy of position and size, so
// values given while one waits count only from the next full request.
void MopubBanner::Show(MoPubBase::AdPosition position, MoPubBase::MaxAdSize maxSize) {
  _showBannerAfterLoad = true;
  _bannerPosition = position;
  _bannerSize = maxSize;
  if (_bannerLoaded) {
    SetVisible(true);
    if (_useBannerAutoRefresh) return;
  }
  if (!_bannerRoutine && !_bannerRequestPending) StartRequest(0, RequestKind::Full);
}

void MopubBanner::Hide() {
  // Cleared so that an answer still on its way loads the banner without showing it.
  _showBannerAfterLoad = false;
  DropRoutine();
  SetVisible(false);
}

void MopubBanner::SetVisible(bool visible) {
  _mopub.ShowBanner(_bannerAdUnitId, visible);
  _visibilityChanged.Raise(visible);
}

void MopubBanner::StartRequest(float delay, RequestKind kind) {
  _bannerRoutine = RunRoutine(*this, Request(_bannerPosition, _bannerSize, delay, kind));
}

void MopubBanner::DropRoutine() {
  // The member is emptied before Stop is called, so it never refers to a routine that this method
  // has stopped.
  if (_bannerRoutine) std::exchange(_bannerRoutine, std::nullopt)->Stop();
}

Routine MopubBanner::Request(MoPubBase::AdPosition position, MoPubBase::MaxAdSize size, float delay,
                             RequestKind kind) {
  if (delay > 0) co_await RealSeconds(delay);
  // The service is polled once a second and consent once a frame. The keywords are built after
  // these waits, so they reflect the statistics at the time of the request, not of the call to
  // Show.
  while (!_serviceStarted) {
    Log::Info("[MOPUB AD PROVIDER] - Waiting for Mopub SDK to Initialize before requesting banner");
    co_await RealSeconds(1);
  }
  while (!_consentApplied) co_await NextFrame();

  const std::string keywords = TargetingKeywords(kType);
  Sdk().AdManager().CallbackBannerAdRequested(_bannerAdUnitId, _useBannerAutoRefresh, keywords);
  // RefreshOnly skips this step and keeps the banner's present position and size; both kinds go on
  // to RefreshBanner.
  if (kind == RequestKind::Full) _mopub.RequestBanner(_bannerAdUnitId, position, size, keywords);
  Log::Info(
      "[MOPUB AD PROVIDER] - Requesting Banner and Refreshing the ad. AdPosition: {}, MaxSize: {}, delay: {} "
      "seconds, autoRefresh: {}",
      EnumName(position), EnumName(size), delay, BoolText(_useBannerAutoRefresh));
  _mopub.RefreshBanner(_bannerAdUnitId, keywords);
  Log::Info("[MOPUB AD PROVIDER] - Keywords:{}", keywords);
  // Hide drops the handle but cannot recall a request already sent. This flag makes a Show that
  // follows wait for that answer.
  _bannerRequestPending = true;
}

void MopubBanner::OnLoaded(const std::string& unit, float height) {
  _bannerRequestPending = false;
  Log::Info("[MOPUB AD PROVIDER] OnAdLoaded adUnitID: {}, arg2: {}", unit, height);
  _bannerLoaded = true;
  SetVisible(_showBannerAfterLoad);
  if (_bannerRoutine) {
    DropRoutine();
    Log::Info("[MOPUB AD PROVIDER] Banner routine stopped and null");
  }
  RecordRequestStatus(kType, true);
  Sdk().AdManager().CallbackBannerAdLoaded(unit, _useBannerAutoRefresh);
  // With an interval of 30, the refresh goes out 30 seconds after this load. The old handle has to
  // be dropped first, as it belongs to the routine that has just been answered.
  if (!_useBannerAutoRefresh) StartRequest(_refreshInterval, RequestKind::RefreshOnly);
}

void MopubBanner::OnFailed(const std::string& unit, const std::string& error) {
  _bannerRequestPending = false;
  Log::Info("[MOPUB AD PROVIDER] OnAdFailed adUnitID: {}, error: {}", unit, error);
  DropRoutine();
  _visibilityChanged.Raise(false);
  if (unit == _bannerAdUnitId) {
    RecordRequestStatus(kType, false);
    Sdk().AdManager().CallbackBannerAdFailed(unit, error, _useBannerAutoRefresh);
  }
  // A failure asks for the full banner again, after the same fixed interval each time; the delay
  // does not grow. With auto refresh nothing is scheduled here.
  if (!_useBannerAutoRefresh) StartRequest(_refreshInterval, RequestKind::Full);
}

void MopubBanner::OnClicked(const std::string& unit) {
  Log::Info("[MOPUB AD PROVIDER] OnAdClicked adUnitID: {}", unit);
  Sdk().AdManager().CallbackBannerAdClicked(true, unit);
  // The handle stays: a clicked banner is not replaced until it has been hidden and shown again.
  if (_bannerRoutine) _bannerRoutine->Stop();
}

}  // namespace kesto
