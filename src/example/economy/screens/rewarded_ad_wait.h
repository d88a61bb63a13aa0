#pragma once

#include <string>

#include "engine/base/listener_list.h"

namespace kesto::example {

// Follows one rewarded ad for a screen, from its request to its end. An interstitial that stands in for it
// ends with its reward, since the ad module reports no rewarded ad as finished then.
class RewardedAdWait : public Referable {
 public:
  // Call it before asking for the ad. It replaces the wait under way. The end is reported once.
  void Begin(Listener<> onReward, Listener<> onFinished);
  void Cancel();
  // Whether the ad module had anything to show when the wait began.
  bool HadAd() const { return _hadAd; }
  // Rewards and ends at once, for development mode.
  void Simulate();

 private:
  void OnRewarded(const std::string& context, const std::string& adUnitID, bool isSecondary);
  void OnLoadFailed(const std::string& adUnitID, const std::string& reason);
  void OnFinished(const std::string& context, const std::string& adUnitID, bool isSecondary);
  void Finish();

  Listener<> _onReward, _onFinished;
  bool _waiting = false, _hadAd = false, _loadFailed = false;
};

}  // namespace kesto::example
