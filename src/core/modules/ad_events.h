#pragma once

#include <string>

#include "engine/base/listener_list.h"

namespace kesto {

// One ad event: its listener type, its list, and its Subscribe, Unsubscribe and Callback operations. The
// first two are named after `Subscription`, the relay after `Name`.
#define KESTO_AD_EVENT_NAMED(Subscription, Name, ListenerName, ...) \
 public:                                                            \
  using ListenerName = Listener<__VA_ARGS__>;                       \
  void Subscribe##Subscription(const ListenerName& listener) {      \
    if (AllowsEvents()) _##Name##Listeners.Add(listener);           \
  }                                                                 \
  void Unsubscribe##Subscription(const ListenerName& listener) {    \
    if (AllowsEvents()) _##Name##Listeners.Remove(listener);        \
  }                                                                 \
  template <class... Args>                                          \
  void Callback##Name(const Args&... args) {                        \
    if (AllowsEvents()) _##Name##Listeners.Raise(args...);          \
  }                                                                 \
                                                                    \
 private:                                                           \
  ListenerList<__VA_ARGS__> _##Name##Listeners

#define KESTO_AD_EVENT(Name, ListenerName, ...) KESTO_AD_EVENT_NAMED(Name, Name, ListenerName, __VA_ARGS__)

// The 26 ad events, all subject to the global advertising switch. Impressions are raised on the mediation
// service's background thread, the rest on the main thread.
class AdEvents {
  // context, adUnitID
  KESTO_AD_EVENT(RewardedAdTriggered, OnRewardedAdTriggered, const std::string&, const std::string&);
  // rewardType, adNetwork, placementId, revenue, adUnitID, priority
  KESTO_AD_EVENT(RewardedAdImpression, OnRewardedAdImpression, const std::string&, const std::string&,
                 const std::string&, double, const std::string&, int);
  // context, adUnitID
  KESTO_AD_EVENT(RewardedAdClicked, OnRewardedAdClicked, const std::string&, const std::string&);
  // context, adUnitID, isSecondary
  KESTO_AD_EVENT(RewardedAdDismissed, OnRewardedAdDismissed, const std::string&, const std::string&, bool);
  // context, adUnitID, isSecondary
  KESTO_AD_EVENT(RewardedAdRewarded, OnRewardedAdRewarded, const std::string&, const std::string&, bool);
  // adUnitID, keywords
  KESTO_AD_EVENT(RewardedAdRequested, OnRewardedAdRequested, const std::string&, const std::string&);
  // adUnitID
  KESTO_AD_EVENT(RewardedAdLoaded, OnRewardedAdLoaded, const std::string&);
  // adUnitID, reason
  KESTO_AD_EVENT(RewardedAdFailed, OnRewardedAdFailed, const std::string&, const std::string&);
  // adUnitID
  KESTO_AD_EVENT(RewardedAdExpired, OnRewardedAdExpired, const std::string&);
  // context, adUnitID, isSecondary
  KESTO_AD_EVENT(RewardedAdFinished, OnRewardedAdFinished, const std::string&, const std::string&, bool);

  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdTriggered, OnInterstitialAdTriggered, const std::string&, const std::string&);
  // context, adUnitID, reason
  KESTO_AD_EVENT(InterstitialAdRejected, OnInterstitialAdRejected, const std::string&, const std::string&,
                 const std::string&);
  // context, adNetwork, placementId, revenue, adUnitID, priority
  KESTO_AD_EVENT(InterstitialAdImpression, OnInterstitialAdImpression, const std::string&, const std::string&,
                 const std::string&, double, const std::string&, int);
  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdClicked, OnInterstitialAdClicked, const std::string&, const std::string&);
  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdDismissed, OnInterstitialAdDismissed, const std::string&, const std::string&);
  // context, adUnitID, keywords
  KESTO_AD_EVENT(InterstitialAdRequested, OnInterstitialAdRequested, const std::string&, const std::string&,
                 const std::string&);
  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdLoaded, OnInterstitialAdLoaded, const std::string&, const std::string&);
  // context, adUnitID, reason
  KESTO_AD_EVENT(InterstitialAdFailed, OnInterstitialAdFailed, const std::string&, const std::string&,
                 const std::string&);
  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdExpired, OnInterstitialAdExpired, const std::string&, const std::string&);
  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdFinished, OnInterstitialAdFinished, const std::string&, const std::string&);

  // adNetwork, placementId, revenue, adUnitID, priority; subscribed to without the "Ad"
  KESTO_AD_EVENT_NAMED(BannerImpression, BannerAdImpression, OnBannerAdImpression, const std::string&,
                       const std::string&, double, const std::string&, int);
  // success, adUnitID
  KESTO_AD_EVENT(BannerAdClicked, OnBannerAdClicked, bool, const std::string&);
  // adUnitID, autoRefresh, keywords
  KESTO_AD_EVENT(BannerAdRequested, OnBannerAdRequested, const std::string&, bool, const std::string&);
  // adUnitID, autoRefresh
  KESTO_AD_EVENT(BannerAdLoaded, OnBannerAdLoaded, const std::string&, bool);
  // adUnitID, reason, autoRefresh
  KESTO_AD_EVENT(BannerAdFailed, OnBannerAdFailed, const std::string&, const std::string&, bool);
  // bannerVisibility
  KESTO_AD_EVENT(BannerVisibilityChanged, BannerVisibilityChangeDelegate, bool);

 public:
  virtual ~AdEvents() = default;

 protected:
  // False, with a warning, while advertising is switched off.
  virtual bool AllowsEvents() const = 0;
};

#undef KESTO_AD_EVENT
#undef KESTO_AD_EVENT_NAMED

}  // namespace kesto
