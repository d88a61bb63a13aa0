// The details that only hold values. TimeDetail has a header of its own.
#pragma once

#include <cstdint>
#include <string>

#include "history/ml_data_detail.h"

namespace kesto {

// The numbers of these three are stored: only append.
enum class LevelState { NotStarted, Running, Success, Failed, Churned, Unknown };
enum class AdType { Banner, Rewarded, Interstitial };
enum class AdState {
  NotStarted,
  Requested,
  LoadingSuccessful,
  LoadingFailed,
  Expired,
  Triggered,
  Impression,
  FailedToWatched,
  Dismissed,
};

class IdentifierDetail final : public MLDataDetail {
 public:
  static constexpr std::string_view DefaultDetailTag = "kesto-identifier-detail";
  IdentifierDetail() : MLDataDetail(DefaultDetailTag) {}

  // The level number of an attempt, or the id of a session.
  int64_t EntryID = -1;

  void Describe(auto& fields) {
    DescribeOwner(fields);
    fields("_entryID", EntryID);
  }
};

class LevelDetail final : public MLDataDetail {
 public:
  static constexpr std::string_view DefaultDetailTag = "kesto-level-detail";
  LevelDetail() : MLDataDetail(DefaultDetailTag) {}

  kesto::LevelState LevelState = LevelState::NotStarted;
  bool Retried = false;
  bool Skipped = false;

  void Describe(auto& fields) {
    DescribeOwner(fields);
    fields("_levelState", LevelState);
    fields("_retried", Retried);
    fields("_skipped", Skipped);
  }
};

// The life of one ad. Its times are server times.
class AdvertisementDetail final : public MLDataDetail {
 public:
  static constexpr std::string_view DefaultDetailTag = "kesto-advertisement-detail";
  AdvertisementDetail() : AdvertisementDetail(AdType::Banner) {}
  explicit AdvertisementDetail(kesto::AdType type) : MLDataDetail(DefaultDetailTag), AdType(type) {}

  kesto::AdType AdType;
  kesto::AdState AdState = AdState::NotStarted;
  std::string AdUnitID;
  std::string Context;  // As given when the ad was triggered.

  // What the impression reported.
  std::string NetworkName, PlacementID;
  int Priority = 0;
  float Price = 0;

  bool Clicked = false;
  bool Rewarded = false;
  bool Churned = false;  // The next request came while this video ad was still alive.
  bool AutoRefresh = true;
  int RuledOutTriggerCount = 0;

  int64_t RequestedAt = kTimeNotSet;
  int64_t LoadSuccessAt = kTimeNotSet;
  int64_t LoadFailAt = kTimeNotSet;
  int64_t ExpiredAt = kTimeNotSet;
  int64_t TriggeredAt = kTimeNotSet;
  int64_t ImpressionAt = kTimeNotSet;
  int64_t DismissedAt = kTimeNotSet;  // Also the time of a failure after loading.

  void Describe(auto& fields) {
    DescribeOwner(fields);
    fields("_adType", AdType);
    fields("_adState", AdState);
    fields("_adUnitID", AdUnitID);
    fields("_networkName", NetworkName);
    fields("_placementID", PlacementID);
    fields("_priority", Priority);
    fields("_price", Price);
    fields("_clicked", Clicked);
    fields("_rewarded", Rewarded);
    fields("_churned", Churned);
    fields("_context", Context);
    fields("_ruledOutTriggerCount", RuledOutTriggerCount);
    fields("_requestedAt", RequestedAt);
    fields("_loadSuccessAt", LoadSuccessAt);
    fields("_loadFailAt", LoadFailAt);
    fields("_expiredAt", ExpiredAt);
    fields("_triggeredAt", TriggeredAt);
    fields("_impressionAt", ImpressionAt);
    fields("_dismissedAt", DismissedAt);
    fields("_autoRefresh", AutoRefresh);
  }
};

}  // namespace kesto
