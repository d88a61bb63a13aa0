#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ref.h"

namespace kesto {

// Follows one rewarded ad from the request to its end, for a screen that waits for it. The end always comes:
// an interstitial shown in the ad's place ends with its reward, and a request that finds no ad ends at once.
class RewardedAdWatch final : public Referable {
 public:
  // Each is called at most once for an ad, and may be empty.
  std::function<void()> onRewarded, onFinished;
  // Whether the events of ads with another context are ignored.
  bool ownContextOnly = false;

  // Asks for an ad of the primary unit. With `grantAtOnce` the reward and the end come before the ad does.
  void Show(std::string context, bool grantAtOnce = false);
  // From Show until the outcome is taken.
  bool IsAwaited() const { return _awaited; }
  // Once the ad has ended: whether it earned its reward. That ends the wait.
  std::optional<bool> TakeOutcome();
  void Cancel();

 private:
  void HearReward(const std::string& context, const std::string& unit, bool secondary);
  void HearEnd(const std::string& context, const std::string& unit, bool secondary);
  void HearLoadFailure(const std::string&, const std::string&) { _loadFailed = true; }
  void Reward();
  void Finish();

  std::string _context;
  bool _awaited = false, _rewarded = false, _finished = false, _loadFailed = false;
};

}  // namespace kesto
