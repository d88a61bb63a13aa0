/*
 * Takes ad events in through the Callback methods and hands each to the listeners of that one
 * event. An event consists of a listener type, a private list and three methods that subscribe,
 * unsubscribe and raise; a new event needs all of them. The methods only pick the list and pass
 * through three private helpers, each of which first asks AllowsEvents, so a derived class decides
 * for the whole set. Events are not stored, so a listener hears only what is raised after it was
 * added.
 */
#pragma once

#include <string>

#include "engine/base/listener_list.h"

namespace kesto {

// The 26 ad events, all subject to the global advertising switch. Impressions are raised on the mediation
// service's background thread, the rest on the main thread.
class AdEvents {
 public:
  // Virtual, so that deleting a derived object through an AdEvents pointer destroys the derived
  // part too.
  virtual ~AdEvents() = default;

  // Rewarded ads.

  using OnRewardedAdTriggered = Listener<const std::string&, const std::string&>;
  // The list named in the body is what ties the three methods of an event together. This event and
  // the rewarded click have the same listener type, so naming the wrong list in one of them would
  // still compile.
  void SubscribeRewardedAdTriggered(const OnRewardedAdTriggered& listener) {
    AddIfAllowed(_rewardedAdTriggered, listener);
  }
  void UnsubscribeRewardedAdTriggered(const OnRewardedAdTriggered& listener) {
    RemoveIfAllowed(_rewardedAdTriggered, listener);
  }
  // Context first, then the ad unit. Both are texts, so a swapped pair compiles and reaches the
  // listeners the wrong way round.
  void CallbackRewardedAdTriggered(const std::string& context, const std::string& adUnitID) {
    RaiseIfAllowed(_rewardedAdTriggered, context, adUnitID);
  }

  using OnRewardedAdImpression =
      Listener<const std::string&, const std::string&, const std::string&, double, const std::string&, int>;
  // A listener added here is called on the background thread, so it must hand on whatever belongs
  // to the main thread, for example through KestoGameManager::RunFromMainThread.
  void SubscribeRewardedAdImpression(const OnRewardedAdImpression& listener) {
    AddIfAllowed(_rewardedAdImpression, listener);
  }
  void UnsubscribeRewardedAdImpression(const OnRewardedAdImpression& listener) {
    RemoveIfAllowed(_rewardedAdImpression, listener);
  }
  // The texts are references to the caller's strings, so a listener that passes work to another
  // thread must copy what it needs before it returns. The first value is the reward type, where
  // the interstitial impression has the context.
  void CallbackRewardedAdImpression(const std::string& rewardType, const std::string& adNetwork,
                                    const std::string& placementId, double revenue,
                                    const std::string& adUnitID, int priority) {
    RaiseIfAllowed(_rewardedAdImpression, rewardType, adNetwork, placementId, revenue, adUnitID, priority);
  }

  using OnRewardedAdClicked = Listener<const std::string&, const std::string&>;
  void SubscribeRewardedAdClicked(const OnRewardedAdClicked& listener) {
    AddIfAllowed(_rewardedAdClicked, listener);
  }
  void UnsubscribeRewardedAdClicked(const OnRewardedAdClicked& listener) {
    RemoveIfAllowed(_rewardedAdClicked, listener);
  }
  // Carries the same two values, in the same order, as the triggered event.
  void CallbackRewardedAdClicked(const std::string& context, const std::string& adUnitID) {
    RaiseIfAllowed(_rewardedAdClicked, context, adUnitID);
  }

  using OnRewardedAdDismissed = Listener<const std::string&, const std::string&, bool>;
  void SubscribeRewardedAdDismissed(const OnRewardedAdDismissed& listener) {
    AddIfAllowed(_rewardedAdDismissed, listener);
  }
  void UnsubscribeRewardedAdDismissed(const OnRewardedAdDismissed& listener) {
    RemoveIfAllowed(_rewardedAdDismissed, listener);
  }
  // The secondary flag comes with the dismissed, rewarded and finished events and no others, so a
  // listener that needs it has to take it from one of these.
  void CallbackRewardedAdDismissed(const std::string& context, const std::string& adUnitID,
                                   bool isSecondary) {
    RaiseIfAllowed(_rewardedAdDismissed, context, adUnitID, isSecondary);
  }

  using OnRewardedAdRewarded = Listener<const std::string&, const std::string&, bool>;
  void SubscribeRewardedAdRewarded(const OnRewardedAdRewarded& listener) {
    AddIfAllowed(_rewardedAdRewarded, listener);
  }
  void UnsubscribeRewardedAdRewarded(const OnRewardedAdRewarded& listener) {
    RemoveIfAllowed(_rewardedAdRewarded, listener);
  }
  // Nothing here derives the reward from the dismissed or finished event, or fixes an order among
  // the three: whoever reports them must raise each one separately.
  void CallbackRewardedAdRewarded(const std::string& context, const std::string& adUnitID, bool isSecondary) {
    RaiseIfAllowed(_rewardedAdRewarded, context, adUnitID, isSecondary);
  }

  using OnRewardedAdRequested = Listener<const std::string&, const std::string&>;
  void SubscribeRewardedAdRequested(const OnRewardedAdRequested& listener) {
    AddIfAllowed(_rewardedAdRequested, listener);
  }
  void UnsubscribeRewardedAdRequested(const OnRewardedAdRequested& listener) {
    RemoveIfAllowed(_rewardedAdRequested, listener);
  }
  // The ad unit leads here and the keywords follow. No context is passed, unlike the interstitial
  // request, which puts the context in front of both.
  void CallbackRewardedAdRequested(const std::string& adUnitID, const std::string& keywords) {
    RaiseIfAllowed(_rewardedAdRequested, adUnitID, keywords);
  }

  using OnRewardedAdLoaded = Listener<const std::string&>;
  void SubscribeRewardedAdLoaded(const OnRewardedAdLoaded& listener) {
    AddIfAllowed(_rewardedAdLoaded, listener);
  }
  void UnsubscribeRewardedAdLoaded(const OnRewardedAdLoaded& listener) {
    RemoveIfAllowed(_rewardedAdLoaded, listener);
  }
  // The ad unit is the only value, so a listener can relate this event to others only by that id.
  void CallbackRewardedAdLoaded(const std::string& adUnitID) { RaiseIfAllowed(_rewardedAdLoaded, adUnitID); }

  using OnRewardedAdFailed = Listener<const std::string&, const std::string&>;
  void SubscribeRewardedAdFailed(const OnRewardedAdFailed& listener) {
    AddIfAllowed(_rewardedAdFailed, listener);
  }
  void UnsubscribeRewardedAdFailed(const OnRewardedAdFailed& listener) {
    RemoveIfAllowed(_rewardedAdFailed, listener);
  }
  // Unit, then reason. The interstitial failure has the context in front of these, so a listener
  // written for one does not fit the list of the other.
  void CallbackRewardedAdFailed(const std::string& adUnitID, const std::string& reason) {
    RaiseIfAllowed(_rewardedAdFailed, adUnitID, reason);
  }

  using OnRewardedAdExpired = Listener<const std::string&>;
  void SubscribeRewardedAdExpired(const OnRewardedAdExpired& listener) {
    AddIfAllowed(_rewardedAdExpired, listener);
  }
  void UnsubscribeRewardedAdExpired(const OnRewardedAdExpired& listener) {
    RemoveIfAllowed(_rewardedAdExpired, listener);
  }
  // Like the loaded event, this has the ad unit alone and no context.
  void CallbackRewardedAdExpired(const std::string& adUnitID) {
    RaiseIfAllowed(_rewardedAdExpired, adUnitID);
  }

  using OnRewardedAdFinished = Listener<const std::string&, const std::string&, bool>;
  void SubscribeRewardedAdFinished(const OnRewardedAdFinished& listener) {
    AddIfAllowed(_rewardedAdFinished, listener);
  }
  void UnsubscribeRewardedAdFinished(const OnRewardedAdFinished& listener) {
    RemoveIfAllowed(_rewardedAdFinished, listener);
  }
  // Has the same signature as the dismissed and rewarded events, so one function can serve all
  // three, but the values do not tell it which one it hears.
  void CallbackRewardedAdFinished(const std::string& context, const std::string& adUnitID, bool isSecondary) {
    RaiseIfAllowed(_rewardedAdFinished, context, adUnitID, isSecondary);
  }

  // Interstitial ads.

  using OnInterstitialAdTriggered = Listener<const std::string&, const std::string&>;
  void SubscribeInterstitialAdTriggered(const OnInterstitialAdTriggered& listener) {
    AddIfAllowed(_interstitialAdTriggered, listener);
  }
  void UnsubscribeInterstitialAdTriggered(const OnInterstitialAdTriggered& listener) {
    RemoveIfAllowed(_interstitialAdTriggered, listener);
  }
  // All ten interstitial events lead with the context, which the rewarded ones do not: their
  // requested, loaded, failed and expired events start with the ad unit, and their impression with
  // the reward type.
  void CallbackInterstitialAdTriggered(const std::string& context, const std::string& adUnitID) {
    RaiseIfAllowed(_interstitialAdTriggered, context, adUnitID);
  }

  using OnInterstitialAdRejected = Listener<const std::string&, const std::string&, const std::string&>;
  void SubscribeInterstitialAdRejected(const OnInterstitialAdRejected& listener) {
    AddIfAllowed(_interstitialAdRejected, listener);
  }
  void UnsubscribeInterstitialAdRejected(const OnInterstitialAdRejected& listener) {
    RemoveIfAllowed(_interstitialAdRejected, listener);
  }
  // Has no rewarded or banner counterpart. The interstitial request and failure also pass three
  // texts, but the last is a reason here and in the failure, and the keywords in the request.
  void CallbackInterstitialAdRejected(const std::string& context, const std::string& adUnitID,
                                      const std::string& reason) {
    RaiseIfAllowed(_interstitialAdRejected, context, adUnitID, reason);
  }

  using OnInterstitialAdImpression =
      Listener<const std::string&, const std::string&, const std::string&, double, const std::string&, int>;
  // The listener type equals that of the rewarded impression, so a function written for one can be
  // added to the other. It must then not rely on the first text, which is a reward type there and
  // a context here.
  void SubscribeInterstitialAdImpression(const OnInterstitialAdImpression& listener) {
    AddIfAllowed(_interstitialAdImpression, listener);
  }
  void UnsubscribeInterstitialAdImpression(const OnInterstitialAdImpression& listener) {
    RemoveIfAllowed(_interstitialAdImpression, listener);
  }
  // The ad unit is the fifth value here, after the revenue, and not the second as in the other
  // interstitial events.
  void CallbackInterstitialAdImpression(const std::string& context, const std::string& adNetwork,
                                        const std::string& placementId, double revenue,
                                        const std::string& adUnitID, int priority) {
    RaiseIfAllowed(_interstitialAdImpression, context, adNetwork, placementId, revenue, adUnitID, priority);
  }

  using OnInterstitialAdClicked = Listener<const std::string&, const std::string&>;
  void SubscribeInterstitialAdClicked(const OnInterstitialAdClicked& listener) {
    AddIfAllowed(_interstitialAdClicked, listener);
  }
  void UnsubscribeInterstitialAdClicked(const OnInterstitialAdClicked& listener) {
    RemoveIfAllowed(_interstitialAdClicked, listener);
  }
  void CallbackInterstitialAdClicked(const std::string& context, const std::string& adUnitID) {
    RaiseIfAllowed(_interstitialAdClicked, context, adUnitID);
  }

  using OnInterstitialAdDismissed = Listener<const std::string&, const std::string&>;
  void SubscribeInterstitialAdDismissed(const OnInterstitialAdDismissed& listener) {
    AddIfAllowed(_interstitialAdDismissed, listener);
  }
  void UnsubscribeInterstitialAdDismissed(const OnInterstitialAdDismissed& listener) {
    RemoveIfAllowed(_interstitialAdDismissed, listener);
  }
  // There is no secondary flag as in the rewarded event, so a listener for the rewarded dismissal
  // does not fit this list.
  void CallbackInterstitialAdDismissed(const std::string& context, const std::string& adUnitID) {
    RaiseIfAllowed(_interstitialAdDismissed, context, adUnitID);
  }

  using OnInterstitialAdRequested = Listener<const std::string&, const std::string&, const std::string&>;
  void SubscribeInterstitialAdRequested(const OnInterstitialAdRequested& listener) {
    AddIfAllowed(_interstitialAdRequested, listener);
  }
  void UnsubscribeInterstitialAdRequested(const OnInterstitialAdRequested& listener) {
    RemoveIfAllowed(_interstitialAdRequested, listener);
  }
  // Keywords come last, after the context and the ad unit.
  void CallbackInterstitialAdRequested(const std::string& context, const std::string& adUnitID,
                                       const std::string& keywords) {
    RaiseIfAllowed(_interstitialAdRequested, context, adUnitID, keywords);
  }

  using OnInterstitialAdLoaded = Listener<const std::string&, const std::string&>;
  void SubscribeInterstitialAdLoaded(const OnInterstitialAdLoaded& listener) {
    AddIfAllowed(_interstitialAdLoaded, listener);
  }
  void UnsubscribeInterstitialAdLoaded(const OnInterstitialAdLoaded& listener) {
    RemoveIfAllowed(_interstitialAdLoaded, listener);
  }
  // Includes the context, so a load can be related to where the ad was asked for, which the
  // rewarded event leaves out.
  void CallbackInterstitialAdLoaded(const std::string& context, const std::string& adUnitID) {
    RaiseIfAllowed(_interstitialAdLoaded, context, adUnitID);
  }

  using OnInterstitialAdFailed = Listener<const std::string&, const std::string&, const std::string&>;
  void SubscribeInterstitialAdFailed(const OnInterstitialAdFailed& listener) {
    AddIfAllowed(_interstitialAdFailed, listener);
  }
  void UnsubscribeInterstitialAdFailed(const OnInterstitialAdFailed& listener) {
    RemoveIfAllowed(_interstitialAdFailed, listener);
  }
  // The order is context, unit, reason; since all three are texts, the compiler does not catch a
  // mix-up.
  void CallbackInterstitialAdFailed(const std::string& context, const std::string& adUnitID,
                                    const std::string& reason) {
    RaiseIfAllowed(_interstitialAdFailed, context, adUnitID, reason);
  }

  using OnInterstitialAdExpired = Listener<const std::string&, const std::string&>;
  void SubscribeInterstitialAdExpired(const OnInterstitialAdExpired& listener) {
    AddIfAllowed(_interstitialAdExpired, listener);
  }
  void UnsubscribeInterstitialAdExpired(const OnInterstitialAdExpired& listener) {
    RemoveIfAllowed(_interstitialAdExpired, listener);
  }
  void CallbackInterstitialAdExpired(const std::string& context, const std::string& adUnitID) {
    RaiseIfAllowed(_interstitialAdExpired, context, adUnitID);
  }

  using OnInterstitialAdFinished = Listener<const std::string&, const std::string&>;
  void SubscribeInterstitialAdFinished(const OnInterstitialAdFinished& listener) {
    AddIfAllowed(_interstitialAdFinished, listener);
  }
  void UnsubscribeInterstitialAdFinished(const OnInterstitialAdFinished& listener) {
    RemoveIfAllowed(_interstitialAdFinished, listener);
  }
  // Reaches only the list for finished ads; dismissal has a list of its own, although the values
  // are the same.
  void CallbackInterstitialAdFinished(const std::string& context, const std::string& adUnitID) {
    RaiseIfAllowed(_interstitialAdFinished, context, adUnitID);
  }

  // Banners.

  // Subscribed to without the "Ad".
  using OnBannerAdImpression =
      Listener<const std::string&, const std::string&, double, const std::string&, int>;
  void SubscribeBannerImpression(const OnBannerAdImpression& listener) {
    AddIfAllowed(_bannerAdImpression, listener);
  }
  void UnsubscribeBannerImpression(const OnBannerAdImpression& listener) {
    RemoveIfAllowed(_bannerAdImpression, listener);
  }
  // Five values instead of six: with no context or reward type in front, the ad network comes
  // first. Impression listeners of the other two formats therefore do not fit this list.
  void CallbackBannerAdImpression(const std::string& adNetwork, const std::string& placementId,
                                  double revenue, const std::string& adUnitID, int priority) {
    RaiseIfAllowed(_bannerAdImpression, adNetwork, placementId, revenue, adUnitID, priority);
  }

  using OnBannerAdClicked = Listener<bool, const std::string&>;
  void SubscribeBannerAdClicked(const OnBannerAdClicked& listener) {
    AddIfAllowed(_bannerAdClicked, listener);
  }
  void UnsubscribeBannerAdClicked(const OnBannerAdClicked& listener) {
    RemoveIfAllowed(_bannerAdClicked, listener);
  }
  // The flag leads and the ad unit follows, the reverse of the loaded event.
  void CallbackBannerAdClicked(bool success, const std::string& adUnitID) {
    RaiseIfAllowed(_bannerAdClicked, success, adUnitID);
  }

  using OnBannerAdRequested = Listener<const std::string&, bool, const std::string&>;
  void SubscribeBannerAdRequested(const OnBannerAdRequested& listener) {
    AddIfAllowed(_bannerAdRequested, listener);
  }
  void UnsubscribeBannerAdRequested(const OnBannerAdRequested& listener) {
    RemoveIfAllowed(_bannerAdRequested, listener);
  }
  // The flag belongs between the two texts. A string literal passed in its place converts to true
  // without an error, so the order of the arguments needs care.
  void CallbackBannerAdRequested(const std::string& adUnitID, bool autoRefresh, const std::string& keywords) {
    RaiseIfAllowed(_bannerAdRequested, adUnitID, autoRefresh, keywords);
  }

  using OnBannerAdLoaded = Listener<const std::string&, bool>;
  void SubscribeBannerAdLoaded(const OnBannerAdLoaded& listener) { AddIfAllowed(_bannerAdLoaded, listener); }
  void UnsubscribeBannerAdLoaded(const OnBannerAdLoaded& listener) {
    RemoveIfAllowed(_bannerAdLoaded, listener);
  }
  // Unit first, then the flag, as in the request but without the keywords.
  void CallbackBannerAdLoaded(const std::string& adUnitID, bool autoRefresh) {
    RaiseIfAllowed(_bannerAdLoaded, adUnitID, autoRefresh);
  }

  using OnBannerAdFailed = Listener<const std::string&, const std::string&, bool>;
  void SubscribeBannerAdFailed(const OnBannerAdFailed& listener) { AddIfAllowed(_bannerAdFailed, listener); }
  void UnsubscribeBannerAdFailed(const OnBannerAdFailed& listener) {
    RemoveIfAllowed(_bannerAdFailed, listener);
  }
  // The flag comes third here, after the reason, and not second as in the requested and loaded
  // events.
  void CallbackBannerAdFailed(const std::string& adUnitID, const std::string& reason, bool autoRefresh) {
    RaiseIfAllowed(_bannerAdFailed, adUnitID, reason, autoRefresh);
  }

  using BannerVisibilityChangeDelegate = Listener<bool>;
  void SubscribeBannerVisibilityChanged(const BannerVisibilityChangeDelegate& listener) {
    AddIfAllowed(_bannerVisibilityChanged, listener);
  }
  void UnsubscribeBannerVisibilityChanged(const BannerVisibilityChangeDelegate& listener) {
    RemoveIfAllowed(_bannerVisibilityChanged, listener);
  }
  // Names no ad unit, so a listener learns the new visibility but not which unit it concerns. The
  // value is not compared with the last one: reporting true twice raises the event twice.
  void CallbackBannerVisibilityChanged(bool bannerVisibility) {
    RaiseIfAllowed(_bannerVisibilityChanged, bannerVisibility);
  }

 protected:
  // False, with a warning, while advertising is switched off.
  virtual bool AllowsEvents() const = 0;

 private:
  // Declared without a definition, so ListOf fails to compile for a type that is not a Listener.
  template <class L>
  struct ListOfListener;
  // Takes the argument types out of a listener type and gives them to a list:
  // ListOf<OnBannerAdLoaded> becomes ListenerList<const std::string&, bool>. A field thus follows
  // its listener type when that changes.
  template <class... Args>
  struct ListOfListener<Listener<Args...>> {
    using Type = ListenerList<Args...>;
  };
  // The list that holds listeners of type L.
  template <class L>
  using ListOf = typename ListOfListener<L>::Type;

  // Args is deduced from the list and the listener, and both must agree, so the compiler refuses a
  // listener with another signature. While the switch is off the listener is dropped, not kept for
  // later; it has to subscribe again once advertising is on.
  template <class... Args>
  void AddIfAllowed(ListenerList<Args...>& list, const Listener<Args...>& listener) {
    if (AllowsEvents()) list.Add(listener);
  }
  // Asks the switch too, so the lists change only while advertising is on.
  template <class... Args>
  void RemoveIfAllowed(ListenerList<Args...>& list, const Listener<Args...>& listener) {
    if (AllowsEvents()) list.Remove(listener);
  }
  // There are two packs because the two sides deduce differently. For the banner-loaded event Args
  // is const std::string&, bool while Values is std::string, bool; a single pack would be a
  // conflict.
  template <class... Args, class... Values>
  void RaiseIfAllowed(const ListenerList<Args...>& list, const Values&... values) {
    // Asked anew at each raise, so switching advertising off silences listeners that are already
    // in the list, and switching it on lets them hear again. The question is put on the raising
    // thread, so an override of AllowsEvents must also work on the background thread that reports
    // impressions.
    if (AllowsEvents()) list.Raise(values...);
  }

  // The lists belong to this object, so a listener added to one AdEvents object hears nothing from
  // another.
  ListOf<OnRewardedAdTriggered> _rewardedAdTriggered;
  ListOf<OnRewardedAdImpression> _rewardedAdImpression;
  ListOf<OnRewardedAdClicked> _rewardedAdClicked;
  ListOf<OnRewardedAdDismissed> _rewardedAdDismissed;
  ListOf<OnRewardedAdRewarded> _rewardedAdRewarded;
  ListOf<OnRewardedAdRequested> _rewardedAdRequested;
  ListOf<OnRewardedAdLoaded> _rewardedAdLoaded;
  ListOf<OnRewardedAdFailed> _rewardedAdFailed;
  ListOf<OnRewardedAdExpired> _rewardedAdExpired;
  ListOf<OnRewardedAdFinished> _rewardedAdFinished;

  ListOf<OnInterstitialAdTriggered> _interstitialAdTriggered;
  ListOf<OnInterstitialAdRejected> _interstitialAdRejected;
  ListOf<OnInterstitialAdImpression> _interstitialAdImpression;
  ListOf<OnInterstitialAdClicked> _interstitialAdClicked;
  ListOf<OnInterstitialAdDismissed> _interstitialAdDismissed;
  ListOf<OnInterstitialAdRequested> _interstitialAdRequested;
  ListOf<OnInterstitialAdLoaded> _interstitialAdLoaded;
  ListOf<OnInterstitialAdFailed> _interstitialAdFailed;
  ListOf<OnInterstitialAdExpired> _interstitialAdExpired;
  ListOf<OnInterstitialAdFinished> _interstitialAdFinished;

  // The order of the fields follows that of the methods above: rewarded, interstitial, banner.
  ListOf<OnBannerAdImpression> _bannerAdImpression;
  ListOf<OnBannerAdClicked> _bannerAdClicked;
  ListOf<OnBannerAdRequested> _bannerAdRequested;
  ListOf<OnBannerAdLoaded> _bannerAdLoaded;
  ListOf<OnBannerAdFailed> _bannerAdFailed;
  ListOf<BannerVisibilityChangeDelegate> _bannerVisibilityChanged;
};

}  // namespace kesto
