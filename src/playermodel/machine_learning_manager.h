#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "core/installers/settings_installer.h"
#include "core/modules/machine_learning_module.h"
#include "core/modules/numbered_contexts.h"

namespace kesto {

class BannerAdContainer;
class InterstitialAdContainer;
class LevelContainer;
class RewardedAdContainer;
class SessionContainer;

class MachineLearningSettings : public IMachineLearningSettings {};

// Records sessions, level attempts and ads from the moment its step has finished. It reports the player's
// ad segments at every session start, and the other models once, 48 hours after installation. Both wait
// for a login, which brings the weights.
class MachineLearningManager final
    : public WithNumberedContexts<Module<IMachineLearningManager, MachineLearningSettings>> {
 public:
  MachineLearningManager();

  ICollectionContainer& LevelCollectionContainer() override;
  void SetLevelCollectionContainer(std::shared_ptr<ICollectionContainer> container) override;
  ICollectionContainer& SessionCollectionContainer() override;
  void SetSessionCollectionContainer(std::shared_ptr<ICollectionContainer> container) override;
  ICollectionContainer& BannerAdCollectionContainer() override;
  void SetBannerAdCollectionContainer(std::shared_ptr<ICollectionContainer> container) override;
  ICollectionContainer& InterstitialAdCollectionContainer() override;
  void SetInterstitialAdCollectionContainer(std::shared_ptr<ICollectionContainer> container) override;
  ICollectionContainer& RewardedAdCollectionContainer() override;
  void SetRewardedAdCollectionContainer(std::shared_ptr<ICollectionContainer> container) override;

  ILogisticModel& HardcoreUserModel() override { return *_hardcoreUser; }
  void SetHardcoreUserModel(std::shared_ptr<ILogisticModel> model) override { _hardcoreUser = model; }
  ILogisticModel& HighValueUserModel() override { return *_highValueUser; }
  void SetHighValueUserModel(std::shared_ptr<ILogisticModel> model) override { _highValueUser = model; }
  IAdToleratorModel& AdToleratorModel() override { return *_adTolerator; }
  void SetAdToleratorModel(std::shared_ptr<IAdToleratorModel> model) override { _adTolerator = model; }
  ISerialChurnerModel& SerialChurnerModel() override { return *_serialChurner; }
  void SetSerialChurnerModel(std::shared_ptr<ISerialChurnerModel> model) override { _serialChurner = model; }

  float GetCoef(const ModelConfig& conf, HardcodedFeatureKeys key) const override;
  float TotalRevenueUpto() const override;
  // The probabilities of leaving on any ad, an interstitial and a rewarded ad, then of not coming back
  // after each.
  EventData AdChurnParameters() const;

  void Update(float deltaTime) override;

 private:
  void OnInitialize() override;
  void OnModulesLoaded() override;
  void ListenToLevels();
  void ListenToSessions();
  void ListenToRewardedAds();
  void ListenToInterstitials();
  void ListenToBanners();

  void SendModelsWhenDue();
  void SendSegmentsOnceLoggedIn();
  void SendOwedSegments();

  std::shared_ptr<LevelContainer> _levels;
  std::shared_ptr<SessionContainer> _sessions;
  std::mutex _adContainersMutex;  // Keeps a setter and the impression thread apart.
  std::shared_ptr<RewardedAdContainer> _rewardedAds;
  std::shared_ptr<InterstitialAdContainer> _interstitials;
  std::shared_ptr<BannerAdContainer> _banners;
  std::shared_ptr<ILogisticModel> _hardcoreUser, _highValueUser;
  std::shared_ptr<IAdToleratorModel> _adTolerator;
  std::shared_ptr<ISerialChurnerModel> _serialChurner;

  int64_t _installationTS = 0;  // By the device's clock.
  bool _hardcoreUserSent = false, _highValueUserSent = false;
  int _segmentsOwed = 0;  // One for each session that started before the login.
};

using MachineLearningSettingsInstaller = SettingsInstaller<MachineLearningSettings, MachineLearningManager>;

}  // namespace kesto
