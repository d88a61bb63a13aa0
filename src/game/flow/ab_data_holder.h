#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace kesto::tow {

// The game's remotely tuned values, read as it wakes and kept for the run. So that they are the fetched
// ones, it is created only after the remote-configuration module has completed.
class ABDataHolder : public Behaviour {
 public:
  const std::vector<int>& RemoteLevelIDs() const { return remoteLevelID; }
  const std::vector<int>& ExcludedLevels() const { return excludedLevels; }
  // An offer follows every level whose number is a multiple of this. Below 1 there are none.
  int SpecialOfferPeriod() const { return specialOfferPeriod; }
  // Seconds that ramps, elevators and the queue take for a move.
  float TweenDuration() const { return tweenDuration; }
  // Seconds that an attempt must have lasted for its retry to bring an interstitial.
  int ReplyInterval() const { return replyInterval; }

 private:
  void OnWake() override;

  std::vector<int> remoteLevelID, excludedLevels;
  int specialOfferPeriod = 5;
  float tweenDuration = 0.4f;
  int replyInterval = 45;
};

}  // namespace kesto::tow
