#pragma once

#include "core/modules/module.h"

namespace kesto {

class ICollectionContainer;

class IMachineLearningSettings : public ModuleSettings {};

// The player's recorded history, and the models that are computed from it.
class IMachineLearningManager : public IModule, public IConfigurable<IMachineLearningSettings> {
 public:
  // Present once the module has been initialised.
  virtual ICollectionContainer& LevelCollectionContainer() = 0;
  virtual ICollectionContainer& SessionCollectionContainer() = 0;
  virtual ICollectionContainer& BannerAdCollectionContainer() = 0;
  virtual ICollectionContainer& InterstitialAdCollectionContainer() = 0;
  virtual ICollectionContainer& RewardedAdCollectionContainer() = 0;
};

}  // namespace kesto
