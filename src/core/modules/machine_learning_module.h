#pragma once

#include <memory>

#include "core/modules/module.h"
#include "services/backend/morvo_fwd.h"

namespace kesto {

class ICollectionContainer;

// The player features. The names are also those of the backend's weights, and appear in event data.
// H1 is the first hour after installation, H1_24 the rest of the first day and D1 the second day.
enum class HardcodedFeatureKeys {
  ScoreUpto,
  LevelsAttemptedUpto,
  LevelsFailedUpto,
  LevelsCompletedUpto,
  LevelsUnknownUpto,
  LevelsChurnedUpto,
  LevelsReachedUpto,
  InterstitialCountUpto,
  RewardedCountUpto,
  LevelTimeDifferenceUpto,
  LevelDurationUpto,
  AvgLevelDurationUpto,
  AvgDailyLevelsUpto,
  H1_Playtime,
  H1_24_Playtime,
  D1_Playtime,
  H1_GamePlays,
  H1_24_GamePlays,
  D1_GamePlays,
  H1_CompletedLevels,
  H1_24_CompletedLevels,
  D1_CompletedLevels,
  BannerRevenueUpto,
  InterstitialRevenueUpto,
  RewardedRevenueUpto,
  IAPRevenueUpto,
  TotalRevenueUpto,
  PadChurnMin,
  PadChurnMax,
  PadChurnNoReturnMin,
  PadChurnNoReturnMax,
};

// A model computes every answer afresh, from the history and the weights of the last login reply.
class IPlayerModel {
 public:
  virtual ~IPlayerModel() = default;
  // The result, followed by the name and value of each feature behind it.
  virtual EventData EventParameters() const = 0;
};

class ILogisticModel : public IPlayerModel {
 public:
  // The linear score, negated.
  virtual float Exponent() const = 0;
  virtual float Probability() const = 0;
};

class IAdToleratorModel : public IPlayerModel {
 public:
  virtual bool IsAdTolerator() const = 0;
};

class ISerialChurnerModel : public IPlayerModel {
 public:
  virtual bool IsSerialChurner() const = 0;
};

class IMachineLearningSettings : public ModuleSettings {};

// The player's recorded history, and the models that are computed from it. Main thread only.
class IMachineLearningManager : public IModule, public IConfigurable<IMachineLearningSettings> {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::MachineLearning);

  // Empty until the module is initialised. A setter throws std::invalid_argument for a container of
  // another kind.
  virtual ICollectionContainer& LevelCollectionContainer() = 0;
  virtual void SetLevelCollectionContainer(std::shared_ptr<ICollectionContainer> container) = 0;
  virtual ICollectionContainer& SessionCollectionContainer() = 0;
  virtual void SetSessionCollectionContainer(std::shared_ptr<ICollectionContainer> container) = 0;
  virtual ICollectionContainer& BannerAdCollectionContainer() = 0;
  virtual void SetBannerAdCollectionContainer(std::shared_ptr<ICollectionContainer> container) = 0;
  virtual ICollectionContainer& InterstitialAdCollectionContainer() = 0;
  virtual void SetInterstitialAdCollectionContainer(std::shared_ptr<ICollectionContainer> container) = 0;
  virtual ICollectionContainer& RewardedAdCollectionContainer() = 0;
  virtual void SetRewardedAdCollectionContainer(std::shared_ptr<ICollectionContainer> container) = 0;

  virtual ILogisticModel& HardcoreUserModel() = 0;
  virtual void SetHardcoreUserModel(std::shared_ptr<ILogisticModel> model) = 0;
  virtual ILogisticModel& HighValueUserModel() = 0;
  virtual void SetHighValueUserModel(std::shared_ptr<ILogisticModel> model) = 0;
  virtual IAdToleratorModel& AdToleratorModel() = 0;
  virtual void SetAdToleratorModel(std::shared_ptr<IAdToleratorModel> model) = 0;
  virtual ISerialChurnerModel& SerialChurnerModel() = 0;
  virtual void SetSerialChurnerModel(std::shared_ptr<ISerialChurnerModel> model) = 0;

  // The model's weight or threshold for a feature; 0 for a number that is no key.
  virtual float GetCoef(const ModelConfig& conf, HardcodedFeatureKeys key) const = 0;
  // The feature of that name: ad and purchase revenue so far. Every call tracks "Total_Revenue_Changed".
  virtual float TotalRevenueUpto() const = 0;
};

}  // namespace kesto
