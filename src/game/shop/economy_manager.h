#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/storage/preferences.h"

namespace kesto::tow {

// The shop's prices, in coins. A level pays about 115, so a car takes five levels and a scenery seven.
class EconomyManager : public Behaviour {
 public:
  int baseValueCars = 500;
  int baseValueEnvironments = 750;
  // What the shop's rewarded ad pays.
  int rewardedValue = 150;

  int GetCarValue() const { return baseValueCars; }
  int GetEnvValue() const { return baseValueEnvironments; }
  int GetRewardedValue() const { return rewardedValue; }
  int GetRewardedValueForCar() const { return baseValueCars / 2; }
  int GetRewardedValueForEnv() const { return baseValueEnvironments / 2; }

  // A stored counter begins at 1.
  void IncreaseCounter(std::string_view counterName) const {
    Prefs().SetInt(counterName, Prefs().GetInt(counterName, 1) + 1);
  }
};

}  // namespace kesto::tow
