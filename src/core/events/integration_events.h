#pragma once

#include <string>
#include <vector>

namespace kesto {

// What a game reports its levels and purchases to. Each call becomes a game event; the comments give the
// event's texts, which the names and values of the custom parameters follow. Before Init a report is
// refused with an error. Main thread only.
class IntegrationEvents {
 public:
  struct CustomEventParameter {
    std::string name, value;
  };
  using Parameters = std::vector<CustomEventParameter>;
  enum class ResumeLevelSource { RewardedVideo, GameCoin, Free };

  void Init() { _initialized = true; }

  // level, coins
  void StartLevel(int currentLevel, int playerCoins, const Parameters& parameters = {});
  // level, ratio. The first is for progress bars, the second for analytics.
  void SetLevelProgress(int currentLevel, float levelProgressRatio, const Parameters& parameters = {});
  void TrackLevelProgress(int currentLevel, float levelProgressRatio, const Parameters& parameters = {});
  // level, ratio, source
  void ResumeLevel(int currentLevel, float levelProgressRatio, ResumeLevelSource resumeLevelSource,
                   const Parameters& parameters = {});
  // level, then the coins of a success or the ratio of a failure
  void FinishLevel(bool levelSuccess, int currentLevel, int playerCoins, float levelProgressRatio,
                   const Parameters& parameters = {});
  // event id
  void NewTrackingEvent(const std::string& eventID, const Parameters& parameters = {});

  // These four send their arguments in order, with "No_Receipt" as the receipt of a failed purchase.
  void IAPRequest(const std::string& currencyCode, float amount, const std::string& productType,
                  const std::string& productId, const std::string& cartType);
  void IAPResponse(const std::string& receipt, const std::string& currencyCode, float amount,
                   const std::string& productType, const std::string& productId, const std::string& cartType,
                   bool status);
  void SubscriptionRequest(const std::string& currencyCode, float amount, const std::string& productType,
                           const std::string& productId);
  void SubscriptionResponse(const std::string& receipt, const std::string& currencyCode, float amount,
                            const std::string& productType, const std::string& productId, bool status);

  // For the SDK's own screens. The event has no texts.
  void SkipLevelRewardApplied();

 private:
  bool IsReady(const char* operation) const;

  bool _initialized = false;
};

}  // namespace kesto
