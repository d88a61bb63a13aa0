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
  using Text = const std::string&;

  // context, adUnitID
  KESTO_AD_EVENT(RewardedAdTriggered, OnRewardedAdTriggered, Text, Text);
  // rewardType, adNetwork, placementId, revenue, adUnitID, priority
  KESTO_AD_EVENT(RewardedAdImpression, OnRewardedAdImpression, Text, Text, Text, double, Text, int);
  // context, adUnitID
  KESTO_AD_EVENT(RewardedAdClicked, OnRewardedAdClicked, Text, Text);
  // context, adUnitID, isSecondary
  KESTO_AD_EVENT(RewardedAdDismissed, OnRewardedAdDismissed, Text, Text, bool);
  // context, adUnitID, isSecondary
  KESTO_AD_EVENT(RewardedAdRewarded, OnRewardedAdRewarded, Text, Text, bool);
  // adUnitID, keywords
  KESTO_AD_EVENT(RewardedAdRequested, OnRewardedAdRequested, Text, Text);
  // adUnitID
  KESTO_AD_EVENT(RewardedAdLoaded, OnRewardedAdLoaded, Text);
  // adUnitID, reason
  KESTO_AD_EVENT(RewardedAdFailed, OnRewardedAdFailed, Text, Text);
  // adUnitID
  KESTO_AD_EVENT(RewardedAdExpired, OnRewardedAdExpired, Text);
  // context, adUnitID, isSecondary
  KESTO_AD_EVENT(RewardedAdFinished, OnRewardedAdFinished, Text, Text, bool);

  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdTriggered, OnInterstitialAdTriggered, Text, Text);
  // context, adUnitID, reason
  KESTO_AD_EVENT(InterstitialAdRejected, OnInterstitialAdRejected, Text, Text, Text);
  // context, adNetwork, placementId, revenue, adUnitID, priority
  KESTO_AD_EVENT(InterstitialAdImpression, OnInterstitialAdImpression, Text, Text, Text, double, Text, int);
  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdClicked, OnInterstitialAdClicked, Text, Text);
  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdDismissed, OnInterstitialAdDismissed, Text, Text);
  // context, adUnitID, keywords
  KESTO_AD_EVENT(InterstitialAdRequested, OnInterstitialAdRequested, Text, Text, Text);
  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdLoaded, OnInterstitialAdLoaded, Text, Text);
  // context, adUnitID, reason
  KESTO_AD_EVENT(InterstitialAdFailed, OnInterstitialAdFailed, Text, Text, Text);
  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdExpired, OnInterstitialAdExpired, Text, Text);
  // context, adUnitID
  KESTO_AD_EVENT(InterstitialAdFinished, OnInterstitialAdFinished, Text, Text);

  // adNetwork, placementId, revenue, adUnitID, priority; subscribed to without the "Ad"
  KESTO_AD_EVENT_NAMED(BannerImpression, BannerAdImpression, OnBannerAdImpression, Text, Text, double, Text,
                       int);
  // success, adUnitID
  KESTO_AD_EVENT(BannerAdClicked, OnBannerAdClicked, bool, Text);
  // adUnitID, autoRefresh, keywords
  KESTO_AD_EVENT(BannerAdRequested, OnBannerAdRequested, Text, bool, Text);
  // adUnitID, autoRefresh
  KESTO_AD_EVENT(BannerAdLoaded, OnBannerAdLoaded, Text, bool);
  // adUnitID, reason, autoRefresh
  KESTO_AD_EVENT(BannerAdFailed, OnBannerAdFailed, Text, Text, bool);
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
