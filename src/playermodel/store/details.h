// The details that only hold values. TimeDetail has a header of its own.
#pragma once

#include <cstdint>
#include <string>

#include "playermodel/store/ml_data_detail.h"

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

 private:
  void DescribeOwn(Fields& fields) override;
};

class LevelDetail final : public MLDataDetail {
 public:
  static constexpr std::string_view DefaultDetailTag = "kesto-level-detail";
  LevelDetail() : MLDataDetail(DefaultDetailTag) {}

  kesto::LevelState LevelState = LevelState::NotStarted;
  bool Retried = false;
  bool Skipped = false;

 private:
  void DescribeOwn(Fields& fields) override;
};

// The life of one ad. Its times are server times.
class AdvertisementDetail final : public MLDataDetail {
 public:
  static constexpr std::string_view DefaultDetailTag = "kesto-advertisement-detail";
  explicit AdvertisementDetail(kesto::AdType type = kesto::AdType::Banner)
      : MLDataDetail(DefaultDetailTag), AdType(type) {}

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

 private:
  void DescribeOwn(Fields& fields) override;
};

}  // namespace kesto
