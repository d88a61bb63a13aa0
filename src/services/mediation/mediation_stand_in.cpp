#include "services/mediation/mediation_stand_in.h"

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/runtime/device.h"
#include "engine/scene/scene_object.h"
#include "services/mediation/test_ads.h"

namespace kesto {

using MoPubBase::Consent::Status;

namespace {

// What each format earns, as a share of an interstitial's price.
constexpr double kPriceFactors[] = {0.05, 1, 1.6};
constexpr const char* kFormatNames[] = {"Banner", "Fullscreen", "Rewarded Video"};

std::string JsonOf(const ImpressionData& data) {
  return ToJson(Json{{"app_version", data.AppVersion},
                     {"adunit_id", data.AdUnitId},
                     {"adunit_name", data.AdUnitName},
                     {"adunit_format", data.AdUnitFormat},
                     {"id", data.ImpressionId},
                     {"currency", data.Currency},
                     {"publisher_revenue", data.PublisherRevenue.value_or(0)},
                     {"adgroup_id", data.AdGroupId},
                     {"adgroup_name", data.AdGroupName},
                     {"adgroup_type", data.AdGroupType},
                     {"adgroup_priority", data.AdGroupPriority.value_or(0)},
                     {"country", data.Country},
                     {"precision", data.Precision},
                     {"network_name", data.NetworkName},
                     {"network_placement_id", data.NetworkPlacementId}});
}

}  // namespace

void MediationStandInSettings::LineItem::Describe(Fields& fields) {
  fields("network", network);
  fields("groupName", groupName);
  fields("groupType", groupType);
  fields("priority", priority);
  fields("ecpm", ecpm);
}

void MediationStandInSettings::Describe(Fields& fields) {
  fields("startSeconds", startSeconds);
  fields("loadSeconds", loadSeconds);
  fields("interstitialSeconds", interstitialSeconds);
  fields("rewardedSeconds", rewardedSeconds);
  fields("expirySeconds", expirySeconds);
  fields("bannerAutoRefreshSeconds", bannerAutoRefreshSeconds);
  fields("fills", fills);
  fields("failsToPlay", failsToPlay);
  fields("gdprApplies", gdprApplies);
  fields("lineItems", lineItems);
  fields.Check(!lineItems.empty(), "lineItems", "must not be empty");
}

MediationStandIn::MediationStandIn(MediationStandInSettings initialSettings)
    : settings(std::move(initialSettings)) {}

void MediationStandIn::Flush() {
  _impressionThread.Drain();
  _journal.Flush();
}

RoutineHandle MediationStandIn::After(double seconds, std::function<void()> callback) {
  return CallAfterRealTime(*this, seconds, std::move(callback));
}

void MediationStandIn::InitializeSdk(const MoPubBase::SdkConfiguration& configuration) {
  // A network's configuration holds its keys, so only the class names are recorded.
  Json networks = Json::array();
  for (const auto& network : configuration.MediatedNetworks) {
    const bool ownClass = network.Supported && network.AdapterConfigurationClassName.empty();
    networks.push_back(ownClass ? std::string(EnumName(*network.Supported))
                                : network.AdapterConfigurationClassName);
  }
  _journal.Record("InitializeSdk", {{"unit", configuration.AdUnitId}, {"networks", networks}});
  After(settings.startSeconds, [this, unit = configuration.AdUnitId] {
    _started = true;
    OnSdkInitializedEvent.Raise(unit);
  });
}

void MediationStandIn::LoadBannerPluginsForAdUnits(const AdUnits& units) {
  _journal.Record("LoadBannerPluginsForAdUnits", {{"units", units}});
}

void MediationStandIn::LoadInterstitialPluginsForAdUnits(const AdUnits& units) {
  _journal.Record("LoadInterstitialPluginsForAdUnits", {{"units", units}});
}

void MediationStandIn::LoadRewardedVideoPluginsForAdUnits(const AdUnits& units) {
  _journal.Record("LoadRewardedVideoPluginsForAdUnits", {{"units", units}});
}

std::string MediationStandIn::LoadError(const std::string& unit) const {
  if (!_started) return "The SDK is not initialized.";
  if (unit.empty()) return "The ad unit id is empty.";
  if (!ThisDevice().IsOnline()) return "No internet connection.";
  return settings.fills ? "" : "No ads found.";
}

void MediationStandIn::RequestInterstitialAd(const std::string& unit, const std::string& keywords) {
  _journal.Record("RequestInterstitialAd", {{"unit", unit}, {"keywords", keywords}});
  Load(unit, Format::Interstitial);
}

void MediationStandIn::RequestRewardedVideo(const std::string& unit, const std::string& keywords) {
  _journal.Record("RequestRewardedVideo", {{"unit", unit}, {"keywords", keywords}});
  Load(unit, Format::Rewarded);
}

bool MediationStandIn::IsLoaded(const std::string& unit) const {
  const auto slot = _slots.find(unit);
  return slot != _slots.end() && slot->second.fill;
}

void MediationStandIn::Load(const std::string& unit, Format format) {
  Slot& slot = _slots[unit];
  slot.format = format;
  slot.loading.Stop();
  slot.loading = After(settings.loadSeconds, [this, unit] { FinishLoad(unit); });
}

void MediationStandIn::FinishLoad(const std::string& unit) {
  Slot& slot = _slots[unit];
  const bool rewarded = slot.format == Format::Rewarded;
  if (const std::string error = LoadError(unit); !error.empty()) {
    (rewarded ? OnRewardedVideoFailedEvent : OnInterstitialFailedEvent).Raise(unit, error);
    return;
  }
  slot.fill = _fillCount++;
  slot.timer.Stop();
  if (settings.expirySeconds > 0) slot.timer = After(settings.expirySeconds, [this, unit] { Expire(unit); });
  (rewarded ? OnRewardedVideoLoadedEvent : OnInterstitialLoadedEvent).Raise(unit);
}

void MediationStandIn::ExpireLoadedAds() {
  for (const auto& slot : _slots) Expire(slot.first);
}

void MediationStandIn::Expire(const std::string& unit) {
  Slot& slot = _slots[unit];
  if (!std::exchange(slot.fill, std::nullopt)) return;
  (slot.format == Format::Rewarded ? OnRewardedVideoExpiredEvent : OnInterstitialExpiredEvent).Raise(unit);
}

std::optional<int> MediationStandIn::TakeAd(const std::string& unit) {
  if (_fullScreenAd && !_fullScreenAd->IsDoomed()) return std::nullopt;
  return std::exchange(_slots[unit].fill, std::nullopt);
}

void MediationStandIn::ShowInterstitialAd(const std::string& unit) {
  _journal.Record("ShowInterstitialAd", {{"unit", unit}});
  if (const auto fill = TakeAd(unit)) return Present(unit, Format::Interstitial, *fill);
  After(0, [this, unit] { OnInterstitialFailedEvent.Raise(unit, "The ad cannot be shown now."); });
}

void MediationStandIn::ShowRewardedVideo(const std::string& unit) {
  _journal.Record("ShowRewardedVideo", {{"unit", unit}});
  if (const auto fill = TakeAd(unit); fill && !settings.failsToPlay) {
    return Present(unit, Format::Rewarded, *fill);
  }
  After(0, [this, unit] { OnRewardedVideoFailedToPlayEvent.Raise(unit, "Error playing the video."); });
}

void MediationStandIn::Present(const std::string& unit, Format format, int fill) {
  const bool rewarded = format == Format::Rewarded;
  FullScreenTestAd& ad = ShowFullScreenTestAd(
      fill, rewarded, rewarded ? settings.rewardedSeconds : settings.interstitialSeconds);
  _fullScreenAd = ad.Object();
  ad.Clicked.Add(
      this, [=, this] { (rewarded ? OnRewardedVideoClickedEvent : OnInterstitialClickedEvent).Raise(unit); });
  ad.Closed.Add(this, [=, this](bool completed) {
    _journal.Record("AdClosed", {{"unit", unit}, {"completed", completed}});
    if (rewarded && completed) OnRewardedVideoReceivedRewardEvent.Raise(unit, "Reward", 1);
    (rewarded ? OnRewardedVideoClosedEvent : OnInterstitialDismissedEvent).Raise(unit);
  });
  After(0, [=, this] {
    (rewarded ? OnRewardedVideoShownEvent : OnInterstitialShownEvent).Raise(unit);
    ReportImpression(unit, format, fill);
  });
}

void MediationStandIn::RequestBanner(const std::string& unit, MoPubBase::AdPosition position,
                                     MoPubBase::MaxAdSize maxSize, const std::string& keywords) {
  _journal.Record("RequestBanner", {{"unit", unit},
                                    {"position", EnumName(position)},
                                    {"maxSize", EnumName(maxSize)},
                                    {"keywords", keywords}});
  BannerSlot& banner = _banners[unit];
  banner.position = position;
  banner.size = maxSize;
  LoadBanner(unit);
}

void MediationStandIn::RefreshBanner(const std::string& unit, const std::string& keywords) {
  _journal.Record("RefreshBanner", {{"unit", unit}, {"keywords", keywords}});
  if (_banners.contains(unit)) LoadBanner(unit);
}

void MediationStandIn::ShowBanner(const std::string& unit, bool show) {
  _journal.Record("ShowBanner", {{"unit", unit}, {"show", show}});
  if (!_banners.contains(unit)) return;
  _banners[unit].hidden = !show;
  DrawBanner(unit);
}

void MediationStandIn::LoadBanner(const std::string& unit) {
  BannerSlot& banner = _banners[unit];
  banner.loading.Stop();
  banner.timer.Stop();
  banner.loading = After(settings.loadSeconds, [this, unit] { FinishBannerLoad(unit); });
}

void MediationStandIn::FinishBannerLoad(const std::string& unit) {
  BannerSlot& banner = _banners[unit];
  const std::string error = LoadError(unit);
  banner.fill = error.empty() ? std::optional(_fillCount++) : std::nullopt;
  banner.counted = false;
  if (banner.view) std::exchange(banner.view, nullptr)->Destroy();
  if (settings.bannerAutoRefreshSeconds > 0) {
    banner.timer = After(settings.bannerAutoRefreshSeconds, [this, unit] { LoadBanner(unit); });
  }

  if (!banner.fill) return OnAdFailedEvent.Raise(unit, error);
  OnAdLoadedEvent.Raise(unit, BannerSizeOf(banner.size).y);
  DrawBanner(unit);
}

void MediationStandIn::DrawBanner(const std::string& unit) {
  BannerSlot& banner = _banners[unit];
  if (!banner.fill) return;
  if (!banner.view) {
    banner.view = ShowTestBanner(*banner.fill, banner.position, banner.size,
                                 {this, [this, unit] { OnAdClickedEvent.Raise(unit); }});
  }
  banner.view->SetActive(!banner.hidden);
  if (banner.hidden || std::exchange(banner.counted, true)) return;
  After(0, [this, unit, fill = *banner.fill] { ReportImpression(unit, Format::Banner, fill); });
}

void MediationStandIn::ReportImpression(const std::string& unit, Format format, int fill) {
  const auto& item = settings.lineItems[fill % settings.lineItems.size()];
  const auto formatIndex = static_cast<size_t>(format);
  ImpressionData data;
  data.AppVersion = ThisDevice().applicationVersion;
  data.AdUnitId = unit;
  data.AdUnitFormat = kFormatNames[formatIndex];
  data.AdUnitName = "Test " + data.AdUnitFormat;
  data.ImpressionId = NewGuid();
  data.Currency = "USD";
  data.PublisherRevenue = item.ecpm * kPriceFactors[formatIndex] / 1000;
  data.AdGroupId = ToLower(item.groupName);
  data.AdGroupName = item.groupName;
  data.AdGroupType = item.groupType;
  data.AdGroupPriority = item.priority;
  data.Country = ThisDevice().country;
  data.Precision = "estimated";
  data.NetworkName = item.network;
  data.NetworkPlacementId = "test";
  data.JsonRepresentation = JsonOf(data);

  _journal.Record("Impression",
                  {{"unit", unit}, {"network", item.network}, {"revenue", *data.PublisherRevenue}});
  _impressionThread.Post([this, data] { OnImpressionTrackedEventBg.Raise(data.AdUnitId, data); });
}

std::optional<bool> MediationStandIn::IsGdprApplicable() const {
  return _started ? settings.gdprApplies : std::nullopt;
}

bool MediationStandIn::ShouldShowConsentDialog() const {
  return IsGdprApplicable().value_or(false) && _consent == Status::Unknown;
}

void MediationStandIn::GrantConsent() {
  _journal.Record("GrantConsent");
  _consent = Status::Consented;
}

void MediationStandIn::RevokeConsent() {
  _journal.Record("RevokeConsent");
  _consent = Status::Denied;
}

}  // namespace kesto
