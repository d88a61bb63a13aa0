#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace kesto {

class Fields;

// The stored statistics that ad requests are targeted with. Every change queues a save of the record.
// A setter ignores an unknown type. Any thread may call, except for the two click-through operations.
class AdvertisementData {
 public:
  static constexpr char storageKey[] = "advertisement_data";
  static void StoreDefaultData();

  enum class AdType { RewardedAd, InterstitialAd, BannerAd };

  AdvertisementData() = default;
  // With no prices, and last requests that succeeded.
  AdvertisementData(int rewardedPriority, int interstitialPriority, int bannerPriority);

  void SetPriority(AdType type, std::optional<int> priority);
  int GetPriorty(AdType type) const;
  bool HasPriority(AdType type) const { return GetPriorty(type) > 0; }

  void SetLastNetwork(AdType type, const std::string& network);
  std::string GetLastNetwork(AdType type) const;
  bool HasLastNetwork(AdType type) const { return !GetLastNetwork(type).empty(); }

  // Keeps a bucket: 100000 x revenue in steps of 25 for a banner, else 1000 x revenue in steps of 5.
  // A revenue of zero clears the price to -1.
  void SetLastApproxPrice(AdType type, double revenue);
  int GetLastApproxPrice(AdType type) const;
  bool HasLastApproxPrice(AdType type) const { return GetLastApproxPrice(type) != -1; }
  // For a new session. The one change that its caller has to save.
  void ClearPrices();

  void SetAdImpressionCount(AdType type, int count);
  int GetAdImpressionCount(AdType type) const;
  void IncrementAdImpressionCount(AdType type);

  void SetLastAdRequestStatus(AdType type, bool succeeded);
  bool GetLastAdRequestStatus(AdType type) const;

  // From the ads that player modelling recorded: whether one was seen, and clicks per ad seen, rounded down
  // to 0, 0.02, 0.05, 0.1, 0.2, 0.3, 0.4 or 0.5.
  bool HasCTR(AdType type) const;
  float GetCTR(AdType type) const;

  void Describe(Fields& fields);

 private:
  template <class T>
  using PerType = std::array<T, 3>;

  template <class T>
  static void Set(PerType<T>& values, std::string_view label, AdType type, const T& value);
  template <class T>
  static T Get(const PerType<T>& values, std::string_view label, AdType type, T unknown);

  // Class-wide, so that a record can be copied.
  static inline std::recursive_mutex _mutex;
  PerType<int> _priorities{}, _prices{}, _impressionCounts{};
  PerType<std::string> _networks;
  PerType<bool> _requestStatuses{};
};

}  // namespace kesto
