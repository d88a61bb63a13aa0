/*
 * Keeps ad statistics in arrays indexed by AdType and derives a click-through rate from recorded
 * ads. The setters go through Set, which checks the type, writes under the class-wide lock, logs,
 * and queues a save for the main thread. The getters go through Get, which copies the value out
 * under the same lock. ClearPrices and Describe touch the arrays directly, while the click-through
 * functions use only the ad history.
 */
#include "core/data/advertisement_data.h"

#include <cmath>

#include "core/data/game_data.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "core/modules/machine_learning_module.h"
#include "core/util/saturating.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "history/collection_container.h"
#include "platform/kesto_platform.h"

namespace kesto {
namespace {

using Type = AdvertisementData::AdType;

// Has to stay ascending and start at 0 for the search in GetCTR.
constexpr float kClickThroughBuckets[] = {0, 0.02f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};

// The enum value indexes arrays of three, so an unnamed one has to be turned away before it is
// used as an index.
bool IsKnown(Type type) { return !EnumName(type).empty(); }

template <class T>
void LogAccess(std::string_view label, std::string_view access, Type type, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    LogAccess(label, access, type, BoolText(value));
  } else {
    Log::Info("[MOPUB_AD_DATA] {} {}:{}:{}", label, access, EnumName(type), value);
  }
}

// For a banner, 0.00123 x 4000 = 4.92 rounds to 5 steps of 25, so 125; for the others, 0.012 x 200
// = 2.4 rounds to 2 steps of 5, so 10. A tiny revenue gives 0, not the -1 that stands for no
// price.
int PriceBucket(Type type, double revenue) {
  if (revenue == 0) return -1;
  const auto [stepsPerUnit, step] = type == Type::BannerAd ? std::pair(4000, 25) : std::pair(200, 5);
  const double steps = std::nearbyint(revenue * stepsPerUnit);  // Halves go to the even neighbour.
  // A NaN would pass through clamp unchanged, and converting it to int is undefined.
  if (!std::isfinite(steps)) return 0;
  // Limiting the steps keeps the product within int: for a banner at most 85899345 x 25 =
  // 2147483625. A negative revenue becomes 0.
  const int mostSteps = std::numeric_limits<int>::max() / step;
  return static_cast<int>(std::clamp<double>(steps, 0, mostSteps)) * step;
}

struct AdTally {
  int seen = 0, clicked = 0;
};

AdTally Tally(Type type) {
  if (!IsKnown(type)) return {};
  IMachineLearningManager& history = Sdk().MLManager();
  ICollectionContainer& ads = type == Type::BannerAd     ? history.BannerAdCollectionContainer()
                              : type == Type::RewardedAd ? history.RewardedAdCollectionContainer()
                                                         : history.InterstitialAdCollectionContainer();
  AdTally tally;
  for (const CollectionEntry& entry : ads.Collection().Entries()) {
    const auto* ad = entry.GetDetail<AdvertisementDetail>();
    if (!ad) continue;
    // Nothing triggers a banner: it is seen once it has loaded.
    tally.seen += (type == Type::BannerAd ? ad->LoadSuccessAt : ad->TriggeredAt) > 0;
    tally.clicked += ad->Clicked;
  }
  return tally;
}

}  // namespace

// A priority of -1 makes HasPriority false, as it wants a value above 0.
void AdvertisementData::StoreDefaultData() { StoreRecord(storageKey, AdvertisementData(-1, -1, -1)); }

// The impression counts stay 0. The default constructor differs: its prices are 0 and its request
// statuses false.
AdvertisementData::AdvertisementData(int rewardedPriority, int interstitialPriority, int bannerPriority)
    : _priorities{rewardedPriority, interstitialPriority, bannerPriority},
      _prices{-1, -1, -1},
      _requestStatuses{true, true, true} {}

template <class T>
void AdvertisementData::Set(PerType<T>& values, std::string_view label, AdType type, const T& value) {
  if (!IsKnown(type)) return;
  {
    const std::lock_guard lock(_mutex);
    values[static_cast<size_t>(type)] = value;
  }
  LogAccess(label, "SET", type, value);
  // The callback captures nothing and looks the record up when it runs, so it does not need this
  // object to be alive; it saves whichever record DataManager holds by then.
  KestoPlatform::RunFromMainThread([] { Sdk().DataManager().GetAdData().SaveAndRequestData(); });
}

template <class T>
T AdvertisementData::Get(const PerType<T>& values, std::string_view label, AdType type, T unknown) {
  if (!IsKnown(type)) return unknown;
  std::unique_lock lock(_mutex);
  T value = values[static_cast<size_t>(type)];
  lock.unlock();
  LogAccess(label, "GET", type, value);
  return value;
}

void AdvertisementData::SetPriority(AdType type, std::optional<int> priority) {
  // Only logs; the stored priority stays as it was.
  if (!priority) return LogAccess("Start Prio", "SET", type, " has no value");
  Set(_priorities, "Start Prio", type, *priority);
}

int AdvertisementData::GetPriorty(AdType type) const { return Get(_priorities, "Start Prio", type, -1); }

void AdvertisementData::SetLastNetwork(AdType type, const std::string& network) {
  Set(_networks, "Network name", type, network);
}

std::string AdvertisementData::GetLastNetwork(AdType type) const {
  return Get(_networks, "Network Name", type, std::string());
}

void AdvertisementData::SetLastApproxPrice(AdType type, double revenue) {
  Set(_prices, "Approx Price", type, PriceBucket(type, revenue));
}

int AdvertisementData::GetLastApproxPrice(AdType type) const { return Get(_prices, "Approx Price", type, 0); }

void AdvertisementData::ClearPrices() {
  const std::lock_guard lock(_mutex);
  _prices.fill(-1);
}

void AdvertisementData::SetAdImpressionCount(AdType type, int count) {
  Set(_impressionCounts, "Impression Count", type, count);
}

int AdvertisementData::GetAdImpressionCount(AdType type) const {
  return Get(_impressionCounts, "Impression Count", type, 0);
}

void AdvertisementData::IncrementAdImpressionCount(AdType type) {
  // Held over both the read and the write, so two threads cannot both read 4 and store 5. Get and
  // Set lock again inside, which needs a recursive mutex.
  const std::lock_guard lock(_mutex);
  SetAdImpressionCount(type, SaturatingAdd(GetAdImpressionCount(type), 1));
}

void AdvertisementData::SetLastAdRequestStatus(AdType type, bool succeeded) {
  Set(_requestStatuses, "Last Request Status", type, succeeded);
}

bool AdvertisementData::GetLastAdRequestStatus(AdType type) const {
  return Get(_requestStatuses, "Last Request Status", type, true);
}

bool AdvertisementData::HasCTR(AdType type) const { return Tally(type).seen > 0; }

float AdvertisementData::GetCTR(AdType type) const {
  const auto [seen, clicked] = Tally(type);
  // Without this, 0 / 0 would be NaN, which is below no bucket, and the search would end on 0.5.
  if (seen == 0) return 0;
  const float ratio = static_cast<float>(clicked) / static_cast<float>(seen);
  // Steps back from the first bucket above the ratio: 3 clicks for 40 ads is 0.075, the first
  // above is 0.1, so the result is 0.05. From 0.5 up none is above, and the last bucket is taken.
  return *std::prev(std::ranges::upper_bound(kClickThroughBuckets, ratio));
}

void AdvertisementData::Describe(Fields& fields) {
  const std::lock_guard lock(_mutex);
  // Names pair with values by position, so each list below has to follow the order of AdType.
  const auto describe = [&](auto& values, const PerType<const char*>& names) {
    for (size_t i = 0; i < values.size(); ++i) fields(names[i], values[i]);
  };
  describe(_priorities, {"rewardedPriority", "interstitialPriority", "bannerPriority"});
  describe(_networks, {"lastRewardedNetwork", "lastInterstitialNetwork", "lastBannerNetwork"});
  describe(_prices, {"lastRewardedPrice", "lastInterstitialPrice", "lastBannerPrice"});
  describe(_impressionCounts,
           {"rewardedImpressionCount", "interstitialImpressionCount", "bannerImpressionCount"});
  describe(_requestStatuses,
           {"lastRewardedRequestStatus", "lastInterstitialRequestStatus", "lastBannerRequestStatus"});
}

}  // namespace kesto
