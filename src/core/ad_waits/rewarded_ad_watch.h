#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ref.h"

namespace kesto {

// Follows one rewarded ad from the request to its end, for a screen that waits for it. An interstitial shown
// in the ad's place ends with its reward, unless told otherwise. What befalls other ads meanwhile does not
// end the wait.
class RewardedAdWatch {
 public:
  // Each is called at most once for an ad, and may be empty.
  std::function<void()> onRewarded, onFinished;
  // Whether the events of ads with another context are ignored.
  bool ownContextOnly = false;
  // Whether a request that finds no ad ends at once. Otherwise the next end that is reported counts.
  bool endsWithoutAd = true;
  // Whether a reward granted at once comes after the ad has been asked for, rather than before.
  bool grantsAfterAsking = false;
  // Whether an interstitial shown in the ad's place ends the wait, with its reward or as it fails to play.
  // Otherwise its reward is heard and the wait goes on, for a screen that the player leaves by a button.
  bool standInEnds = true;

  // Asks for an ad of the primary unit, in place of any wait under way. With `grantAtOnce` the reward and the
  // end come without waiting for the ad.
  void Show(std::string context, bool grantAtOnce = false);
  // From Show until the outcome is taken.
  bool IsAwaited() const { return _subscriptions.has_value(); }
  // Once the ad has ended: whether it earned its reward. That ends the wait.
  std::optional<bool> TakeOutcome();
  void Cancel() { _subscriptions.reset(); }

 private:
  enum class OnScreen { Nothing, RewardedAd, Interstitial };

  void Subscribe();
  void HearReward(const std::string& context);
  void HearEnd(const std::string& context, bool secondary);
  void GrantAtOnce();
  void Reward();
  void Finish();

  std::optional<Referable> _subscriptions;  // They end with it.
  std::string _context;
  OnScreen _onScreen = OnScreen::Nothing;
  bool _rewardGained = false, _adFinished = false, _loadFailed = false;
};

}  // namespace kesto
