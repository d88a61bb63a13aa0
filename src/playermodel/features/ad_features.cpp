/*
 * Computes advertising features from the stored ad and session entries: counts, revenue, and how
 * often players leave during an ad and stay away. An ad counts as shown once it has a trigger
 * time, and as exited on if it has no dismissal time. The exited ads are then checked against a
 * timeline of sessions, built anew for each calculation, to see who came back. The results are
 * derived at each call, with nothing cached here; the total revenue also sends a tracking event.
 */
#include <algorithm>
#include <iterator>
#include <limits>

#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/events/integration_events.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "history/collection_container.h"
#include "playermodel/features/local_number.h"
#include "playermodel/features/ml_features.h"

namespace kesto {
namespace {

using Entries = std::deque<CollectionEntry>;
using EntryList = std::vector<const CollectionEntry*>;

// A player came back who was active in the ten minutes that begin two seconds into the ad.
constexpr int kReturnDelayMs = 2000, kReturnWindowMs = 600'000;

const Entries& Interstitials() {
  return Sdk().MLManager().InterstitialAdCollectionContainer().Collection().Entries();
}
const Entries& RewardedAds() {
  return Sdk().MLManager().RewardedAdCollectionContainer().Collection().Entries();
}

// Requested or loaded ads that were never triggered stay out of the counts, and so out of the
// shares made from them.
bool WasShown(const CollectionEntry& entry) {
  const auto* ad = entry.GetDetail<AdvertisementDetail>();
  return ad && ad->TriggeredAt > 0;
}

// The pointers lead into the container's own entries, so use them at once and don't keep them. The
// test for being shown comes first because it also proves that the detail exists.
EntryList ExitedOn(const Entries& ads) {
  EntryList exited;
  for (const CollectionEntry& entry : ads) {
    if (WasShown(entry) && entry.GetDetail<AdvertisementDetail>()->DismissedAt <= 0) exited.push_back(&entry);
  }
  return exited;
}

// Zero of zero gives 0 instead of a division by zero; 3 of 12 gives 0.25.
float Share(size_t part, size_t whole) {
  return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

// The sessions in the order of their starts, so that a window is tested against the few that are near it.
class SessionTimeline {
 public:
  SessionTimeline() {
    for (const CollectionEntry& session :
         Sdk().MLManager().SessionCollectionContainer().Collection().Entries()) {
      if (const auto* timer = session.GetDetail<TimeDetail>(); timer && timer->IsStarted()) {
        _sessions.push_back({timer, timer->StartedAt()});
      }
    }
    // The order of starts lets a search stop at the first session that begins after its window.
    std::ranges::sort(_sessions, {}, &Session::start);
    int64_t latest = 0;
    for (Session& session : _sessions) {
      const int64_t finish = session.timer->FinishedAt();
      // A session without a finish counts as open-ended. The running maximum never falls, which
      // the binary search relies on: finishes of 50, 30 and 90 are kept as 50, 50 and 90.
      latest = session.latestFinish =
          std::max(latest, finish > 0 ? finish : std::numeric_limits<int64_t>::max());
    }
  }

  bool ActiveIn(int64_t from, int duration) const {
    // Skips the sessions that had all finished before the window. With the values 50, 50 and 90, a
    // window from 55 begins at the third session, while one from 40 begins at the first, as that
    // one may reach into it.
    const auto first = std::ranges::lower_bound(_sessions, from, {}, &Session::latestFinish);
    for (auto session = first; session != _sessions.end() && session->start <= from + duration; ++session) {
      // Overlapping by start and finish is not enough; the session's own timer decides whether the
      // player was active.
      if (session->timer->ActiveIn(from, duration)) return true;
    }
    return false;
  }

 private:
  struct Session {
    const TimeDetail* timer;
    int64_t start;
    int64_t latestFinish = 0;  // Of this session and all before it.
  };

  std::vector<Session> _sessions;
};

float ShareNotComingBack(const EntryList& exited) {
  // Without this, no exits would give 1 - 0, as if nobody had ever come back.
  if (exited.empty()) return 0;
  const SessionTimeline sessions;
  const auto cameBack = [&](const CollectionEntry* entry) {
    // For an ad triggered at 1,000,000 the window runs from 1,002,000 to 1,602,000. If three of
    // four such ads have activity in theirs, the result is 1 - 0.75 = 0.25.
    return sessions.ActiveIn(entry->GetDetail<AdvertisementDetail>()->TriggeredAt + kReturnDelayMs,
                             kReturnWindowMs);
  };
  return 1 - Share(std::ranges::count_if(exited, cameBack), exited.size());
}

EntryList AdsUserExitedOn() {
  EntryList exited = ExitedOn(Interstitials());
  std::ranges::copy(ExitedOn(RewardedAds()), std::back_inserter(exited));
  return exited;
}

}  // namespace

int MLFeaturesMVP::InterstitialCountUpto() {
  return static_cast<int>(std::ranges::count_if(Interstitials(), WasShown));
}

int MLFeaturesMVP::RewardedCountUpto() {
  return static_cast<int>(std::ranges::count_if(RewardedAds(), WasShown));
}

float MLFeaturesMVP::RevenueUpto(const Entries& entries) {
  float sum = 0;
  for (const CollectionEntry& entry : entries) {
    // The price counts whether or not the ad has a trigger time, unlike in the counts above.
    if (const auto* ad = entry.GetDetail<AdvertisementDetail>()) sum += ad->Price;
  }
  return sum;
}

float MLFeaturesMVP::BannerRevenueUpto() {
  return RevenueUpto(Sdk().MLManager().BannerAdCollectionContainer().Collection().Entries());
}

float MLFeaturesMVP::InterstitialRevenueUpto() { return RevenueUpto(Interstitials()); }

float MLFeaturesMVP::RewardedRevenueUpto() { return RevenueUpto(RewardedAds()); }

// Purchases have no entries here; their sum is kept in the tracking data.
float MLFeaturesMVP::IAPRevenueUpto() {
  return static_cast<float>(Sdk().DataManager().GetTracking().Data().IAPRevenue());
}

float MLFeaturesMVP::TotalRevenueUpto() {
  // Keep the order of these terms, since single-precision sums can differ in their last digits
  // when regrouped.
  const float total =
      BannerRevenueUpto() + InterstitialRevenueUpto() + RewardedRevenueUpto() + IAPRevenueUpto();
  Sdk().GameEventManager().IntegrationEvents().NewTrackingEvent("Total_Revenue_Changed",
                                                                {{"RevenueUpTo", ToLocalNumber(total)}});
  return total;
}

EntryList MLFeaturesMVP::InterstitialAdsUserExittedOn() { return ExitedOn(Interstitials()); }

EntryList MLFeaturesMVP::RewardedAdsUserExittedOn() { return ExitedOn(RewardedAds()); }

float MLFeaturesMVP::ProbabilityOfAdChurn() {
  // Both kinds are pooled before dividing, so this is not the mean of the two separate shares: 1
  // of 2 and 1 of 8 give 0.2.
  return Share(AdsUserExitedOn().size(), InterstitialCountUpto() + RewardedCountUpto());
}

float MLFeaturesMVP::ProbabilityOfInterstitialAdChurn() {
  return Share(InterstitialAdsUserExittedOn().size(), InterstitialCountUpto());
}

float MLFeaturesMVP::ProbabilityOfRewardedAdChurn() {
  return Share(RewardedAdsUserExittedOn().size(), RewardedCountUpto());
}

float MLFeaturesMVP::ProbabilityOfNotComingBackAfterAdChurn() {
  return ShareNotComingBack(AdsUserExitedOn());
}

float MLFeaturesMVP::ProbabilityOfNotComingBackAfterInterstitialAdChurn() {
  return ShareNotComingBack(InterstitialAdsUserExittedOn());
}

float MLFeaturesMVP::ProbabilityOfNotComingBackAfterRewardedAdChurn() {
  return ShareNotComingBack(RewardedAdsUserExittedOn());
}

}  // namespace kesto
