/*
 * Builds the MoPub configuration from the ad settings and starts the service with it. InternalStep
 * picks the ad unit, collects the network entries, subscribes to the initialized event and then
 * calls InitializeSdk. The step finishes in the event handler, not when InternalStep returns. The
 * two package fields must be filled before that, as the adapter class names are built from them.
 */
#include "ads/mopub/mopub_sdk_initialization_step.h"

#include "core/host/sdk.h"
#include "core/modules/ad_module.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/container.h"
#include "engine/runtime/device.h"
#include "engine/storage/json.h"
#include "platform/native/framework_bridge.h"
#include "services/facebook/facebook.h"

namespace kesto {

void MoPubSDKInitializationStep::Describe(Fields& fields) {
  fields.Required("adapterPackage", adapterPackage);
  fields.Required("fyberPackage", fyberPackage);
}

std::string MoPubSDKInitializationStep::GetInitializationAdUnitId(const IAdSettings& settings) {
  // With no banner, rewarded "r1" and interstitial "i1" the result is "r1". It is empty only when
  // all three are.
  if (!settings.GetBannerAdID().empty()) return settings.GetBannerAdID();
  if (!settings.GetRewardedAdID().empty()) return settings.GetRewardedAdID();
  return settings.GetInterstitialAdID();
}

std::vector<MoPubBase::MediatedNetwork> MoPubSDKInitializationStep::MediatedNetworks(
    const IAdSettings& settings) const {
  using enum MoPubBase::SupportedNetwork;
  // The dot joins package and class: "com.example" gives "com.example.VungleAdapterConfiguration".
  const std::string adapters = adapterPackage + ".";
  const bool onAndroid = ThisDevice().platform == RuntimePlatform::Android;
  // Facebook's adapter has the package prefix on Android only; elsewhere the bare class name is
  // used. The $ in the Chartboost settings name marks a nested Java class.
  return {
      {Vungle, adapters + "VungleAdapterConfiguration", "", {{"appId", settings.GetVungleAppID()}}},
      {IronSource, "", "", {{"applicationKey", settings.GetIronSourceApplicationKey()}}},
      {Chartboost,
       adapters + "ChartboostAdapterConfiguration",
       adapters + "ChartboostRewardedVideo$ChartboostMediationSettings",
       {{"appId", settings.GetChartboostAppId()}, {"appSignature", settings.GetCharboostAppSignature()}}},
      {Facebook,
       (onAndroid ? adapters : "") + "FacebookAdapterConfiguration",
       "",
       {{"appId", Service<IFacebook>().AppId()}}},
      {{}, fyberPackage + ".FyberAdapterConfiguration", "", {{"appID", settings.GetFyberApplicationKey()}}},
      {{}, adapters + "InMobiAdapterConfiguration", "", {{"accountid", settings.GetInmobiAccountId()}}},
      {{},
       adapters + "MintegralAdapterConfiguration",
       "",
       {{"appId", settings.GetMintegralAppID()}, {"appKey", settings.GetMintegralAppKey()}}},
  };
}

void MoPubSDKInitializationStep::InternalStep() {
  const IAdSettings& settings = Sdk().AdManager().GetSettings();
  const std::string unit = GetInitializationAdUnitId(settings);
  // A missing unit does not stop the step; the service is started with the empty id.
  if (unit.empty()) {
    Log::Warning(
        "[MOPUB AD PROVIDER] No adUnits specified on app configuration, MoPub is initializing with an empty "
        "ad unit!");
  } else {
    Log::Info("[MOPUB AD PROVIDER] MoPub will initialize with this adUnit id: {}", unit);
  }
  // Kept in a member so that Config can return it later. Designated initializers must follow the
  // order in which the struct declares its fields.
  _config = {.AdUnitId = unit,
             .AllowLegitimateInterest = true,
             .LogLevel = MoPubBase::LogLevel::Debug,
             .MediatedNetworks = MediatedNetworks(settings)};

  FrameworkBridge::ToggleVungleBackgroundDownloading(true);
  Log::Info("[MOPUB INIT STEP] vungle background download status:{}",
            BoolText(FrameworkBridge::VungleBackgroundDownloadingStatus()));

  IMoPub& mopub = Service<IMoPub>();
  // Subscribed before the start: an event raised during InitializeSdk would otherwise be missed
  // and the step would never finish.
  mopub.OnSdkInitializedEvent.Add(this, &MoPubSDKInitializationStep::OnSdkInitializedEvent);
  mopub.InitializeSdk(_config);
}

}  // namespace kesto
