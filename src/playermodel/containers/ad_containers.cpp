/*
 * Records the course of each ad as a collection entry with a timer and an advertisement detail.
 * Requests, loads, failures and dismissals move the current entry on through Open, Advance or End
 * and then store it. Impressions are queued under a mutex instead and applied later, by the main
 * thread's task or by whichever access to the entries comes first. A banner with auto-refresh
 * follows a stored impression or failure with a new entry.
 */
#include "playermodel/containers/ad_containers.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/kesto_platform.h"

namespace kesto {
namespace {

// Both helpers dereference without a test and so rely on AddDetails having given the entry its two
// details.
TimeDetail& Timer(CollectionEntry& entry) { return *entry.GetDetail<TimeDetail>(); }
AdvertisementDetail& Ad(CollectionEntry& entry) { return *entry.GetDetail<AdvertisementDetail>(); }

}  // namespace

void BaseAdContainer::AddDetails(CollectionEntry& entry) const {
  entry.AddDetail(TimeDetail());
  entry.AddDetail(AdvertisementDetail(_type));
}

void BaseAdContainer::AdRequested(const std::string& adUnitID) {
  CollectionEntry& last = CurrentEntry();
  // An entry that has seen no event yet is filled in rather than left behind empty.
  if (Ad(last).AdState == AdState::NotStarted) return Open(last, adUnitID);

  // A timer still running means that the previous ad never reached an end. That counts as churn,
  // except for a banner.
  if (Timer(last).IsRunning()) {
    Timer(last).Stop();
    if (_type != AdType::Banner) Ad(last).Churned = true;
  }
  last.SaveDetails();
  Open(AppendEntry(), adUnitID);
}

void BaseAdContainer::AdFailed() {
  const AdState state = Ad(CurrentEntry()).AdState;
  // The state decides what failed: after Requested it was the loading, after LoadingSuccessful or
  // Triggered the showing, which is stamped as a dismissal.
  const bool loading = state == AdState::NotStarted || state == AdState::Requested;
  Store(loading ? End(AdState::LoadingFailed, &AdvertisementDetail::LoadFailAt)
                : End(AdState::FailedToWatched, &AdvertisementDetail::DismissedAt));
}

void BaseAdContainer::AdLoaded() {
  Store(Advance(AdState::LoadingSuccessful, &AdvertisementDetail::LoadSuccessAt));
}

void BaseAdContainer::AdTriggered(const std::string& context) {
  CollectionEntry& entry = Advance(AdState::Triggered, &AdvertisementDetail::TriggeredAt);
  Ad(entry).Context = context;
  Store(entry);
}

void BaseAdContainer::AdClicked() {
  CollectionEntry& entry = CurrentEntry();
  Ad(entry).Clicked = true;
  Store(entry);
}

void BaseAdContainer::Open(CollectionEntry& entry, const std::string& adUnitID) {
  Timer(entry).Start();
  AdvertisementDetail& ad = Ad(entry);
  ad.AdState = AdState::Requested;
  ad.AdUnitID = adUnitID;
  ad.RequestedAt = KestoPlatformClient::ServerTime();
  Store(entry);
}

// Leaves storing to the caller, which may have more to fill in first, as AdTriggered does with its
// context. The timer is started here if no request did so, which gives End something to stop.
CollectionEntry& BaseAdContainer::Advance(AdState state, Stamp stamp) {
  CollectionEntry& entry = CurrentEntry();
  if (!Timer(entry).IsStarted()) Timer(entry).Start();
  Ad(entry).AdState = state;
  Ad(entry).*stamp = KestoPlatformClient::ServerTime();
  return entry;
}

CollectionEntry& BaseAdContainer::End(AdState state, Stamp stamp) {
  CollectionEntry& entry = Advance(state, stamp);
  Timer(entry).Stop();
  return entry;
}

void BaseAdContainer::AdImpression(const std::string& adNetwork, const std::string& placementId,
                                   double revenue, int priority) {
  {
    // The time is taken now, not when the main thread gets round to it. The lock ends with this
    // block, so it is not held while the task is handed over, and EmptyInbox can take it.
    const std::lock_guard lock(_inboxMutex);
    _inbox.push_back(
        {KestoPlatformClient::ServerTime(), adNetwork, placementId, static_cast<float>(revenue), priority});
  }
  KestoPlatform::RunFromMainThread([self = Ref<BaseAdContainer>(this)] {
    // The container may be gone by the time the task runs.
    if (self) self->StoreImpressions();
  });
}

MLDataCollection& BaseAdContainer::Collection() {
  EmptyInbox();
  return BaseCollectionContainer::Collection();
}

// Applies waiting impressions first, so that an event arriving after one does not act on the
// entry's older state.
CollectionEntry& BaseAdContainer::CurrentEntry() {
  EmptyInbox();
  return BaseCollectionContainer::CurrentEntry();
}

void BaseAdContainer::EmptyInbox() {
  const std::lock_guard lock(_inboxMutex);
  for (const Impression& impression : std::exchange(_inbox, {})) Apply(impression);
}

// Runs with _inboxMutex held, so it must use the base class's accessors: this class's own would
// empty the inbox again and lock the same mutex twice.
void BaseAdContainer::Apply(const Impression& impression) {
  CollectionEntry& entry = BaseCollectionContainer::CurrentEntry();
  AdvertisementDetail& ad = Ad(entry);
  ad.AdState = AdState::Impression;
  ad.ImpressionAt = impression.time;
  ad.NetworkName = impression.network;
  ad.PlacementID = impression.placementId;
  ad.Price = impression.price;
  ad.Priority = impression.priority;
  // Uses the queued time, so the delay before the inbox is emptied does not distort the measured
  // duration.
  if (!Timer(entry).IsStarted()) Timer(entry).StartAt(impression.time);
  if (_type == AdType::Banner) Timer(entry).StopAt(impression.time);
  const MLDataCollection& collection = BaseCollectionContainer::Collection();
  // Remembers a place counted from the first entry ever added: with 3 dropped and 10 kept, the
  // last is 3 + 10 - 1 = 12. If 2 more are dropped, StoreImpressions finds it at 12 - 5 = 7.
  _unstored.push_back(collection.DroppedEntries() + collection.Entries().size() - 1);
}

void BaseAdContainer::StoreImpressions() {
  // Must come before _unstored is taken, because it empties the inbox and so adds places to that
  // list. One task may store several impressions; the tasks queued for the others then find
  // nothing left.
  const MLDataCollection& collection = Collection();
  // A banner's refresh appends an entry, which may drop the oldest and so move the rest.
  for (const size_t place : std::exchange(_unstored, {})) {
    const size_t index = place - collection.DroppedEntries();
    // The first test also guards the unsigned subtraction, which wraps round when the entry has
    // been dropped.
    if (place >= collection.DroppedEntries() && index < collection.Entries().size()) {
      StoreImpression(collection.Entries()[index]);
    }
  }
}

void BaseVideoAdContainer::AdExpired() { Store(End(AdState::Expired, &AdvertisementDetail::ExpiredAt)); }

void BaseVideoAdContainer::AdDismissed() {
  Store(End(AdState::Dismissed, &AdvertisementDetail::DismissedAt));
}

void RewardedAdContainer::AdRewarded() {
  CollectionEntry& entry = CurrentEntry();
  Ad(entry).Rewarded = true;
  Store(entry);
}

void BannerAdContainer::AdRequested(const std::string& adUnitID, bool autoRefresh) {
  AdRequested(adUnitID);
  Log::Info("[ML] AdRequested, autoRefresh: {}", BoolText(autoRefresh));
  // Set after the base call, which may have appended the entry that the flag belongs to.
  Ad(CurrentEntry()).AutoRefresh = autoRefresh;
}

// Unlike the base class, counts a failure in whatever state as one of loading.
void BannerAdContainer::AdFailed() {
  StoreAndRefresh(End(AdState::LoadingFailed, &AdvertisementDetail::LoadFailAt), "AdFailed");
}

// The new entry is appended here and not in Apply, which only fills in the current one while the
// inbox is locked.
void BannerAdContainer::StoreImpression(const CollectionEntry& entry) {
  StoreAndRefresh(entry, "AdImpression");
}

void BannerAdContainer::StoreAndRefresh(const CollectionEntry& entry, std::string_view event) {
  Store(entry);
  if (entry.GetDetail<AdvertisementDetail>()->AutoRefresh) {
    Log::Info("[ML] {}, autoRefresh: true, Starting new banner entry.", event);
    AutoStartBannerEntry(entry);
  } else {
    Log::Info("[ML] {}, autoRefresh: false", event);
  }
}

void BannerAdContainer::AutoStartBannerEntry(const CollectionEntry& lastEntry) {
  Open(AppendEntry(), lastEntry.GetDetail<AdvertisementDetail>()->AdUnitID);
}

}  // namespace kesto
