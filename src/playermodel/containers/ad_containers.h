// One entry per ad. A request opens it, and every later event goes to the last entry, in whatever order the
// events come. Its timer runs from the request to the end of the ad's life.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "history/collection_container.h"

namespace kesto {

class BaseAdContainer : public BaseCollectionContainer {
 public:
  MLDataCollection& Collection() final;

  // Ends the life of the ad before, if nothing else has.
  virtual void AdRequested(const std::string& adUnitID);
  virtual void AdFailed();
  virtual void AdLoaded();
  virtual void AdTriggered(const std::string& context);
  // From any thread. It reaches the entry that is last now, ahead of any later event or reader, and is
  // stored through the main-thread queue.
  virtual void AdImpression(const std::string& adNetwork, const std::string& placementId, double revenue,
                            int priority);
  virtual void AdClicked();

 protected:
  using Stamp = int64_t AdvertisementDetail::*;

  explicit BaseAdContainer(AdType type) : _type(type) {}

  CollectionEntry& CurrentEntry() final;
  // Each sets the state and the stamp of the current entry and leaves storing it to the caller.
  CollectionEntry& Advance(AdState state, Stamp stamp);
  CollectionEntry& End(AdState state, Stamp stamp);
  void Open(CollectionEntry& entry, const std::string& adUnitID);

  // From the main-thread queue, for the entry that had an impression.
  virtual void StoreImpression(const CollectionEntry& entry) { Store(entry); }

 private:
  struct Impression {
    int64_t time;
    std::string network, placementId;
    float price;
    int priority;
  };

  void AddDetails(CollectionEntry& entry) const final;
  void EmptyInbox();
  void Apply(const Impression& impression);
  void StoreImpressions();

  const AdType _type;
  std::mutex _inboxMutex;
  std::vector<Impression> _inbox;  // All that other threads touch.
  // Places in the whole history, not indexes, of the entries whose impression is in memory only.
  std::vector<size_t> _unstored;
};

class BaseVideoAdContainer : public BaseAdContainer {
 public:
  virtual void AdExpired();
  virtual void AdDismissed();

 protected:
  using BaseAdContainer::BaseAdContainer;
};

class InterstitialAdContainer final : public BaseVideoAdContainer {
 public:
  InterstitialAdContainer() : BaseVideoAdContainer(AdType::Interstitial) {}
  std::string_view ContainerKey() const override { return "interstitial-ad-container"; }
};

class RewardedAdContainer final : public BaseVideoAdContainer {
 public:
  RewardedAdContainer() : BaseVideoAdContainer(AdType::Rewarded) {}
  std::string_view ContainerKey() const override { return "rewarded-ad-container"; }

  void AdRewarded();
};

// A banner's life ends with its impression or failure. One that refreshes itself then opens the next entry.
class BannerAdContainer final : public BaseAdContainer {
 public:
  BannerAdContainer() : BaseAdContainer(AdType::Banner) {}
  std::string_view ContainerKey() const override { return "banner-ad-container"; }

  using BaseAdContainer::AdRequested;
  void AdRequested(const std::string& adUnitID, bool autoRefresh);
  void AdFailed() override;

 private:
  void StoreImpression(const CollectionEntry& entry) override;
  void StoreAndRefresh(const CollectionEntry& entry, std::string_view event);
  void AutoStartBannerEntry(const CollectionEntry& lastEntry);
};

}  // namespace kesto
