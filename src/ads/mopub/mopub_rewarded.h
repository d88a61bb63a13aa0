#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "ads/mopub/load_delays.h"
#include "engine/base/ref.h"

namespace kesto {

class IMoPub;

// Keeps the primary and the secondary rewarded unit loaded. The two share one retry delay.
class MopubRewarded : public Referable {
 public:
  // The secondary unit may be empty.
  MopubRewarded(IMoPub& mopub, std::string primaryUnit, std::string secondaryUnit);

  // These two from any thread.
  const std::string& Unit(bool secondary) const { return (secondary ? _secondary : _primary).unit; }
  std::string LastShownContext() const;

  void ListenToService();
  void LoadFirst();
  bool IsReady(bool secondary) const;
  void Show(const std::string& context, bool secondary);

 private:
  struct Slot {
    const std::string unit;
    std::string context{};  // Of the last show request; empty when that found no ad.
    bool loading = false;
  };

  bool IsSecondary(const std::string& unit) const { return unit == _secondary.unit; }
  Slot& SlotOf(bool secondary) { return secondary ? _secondary : _primary; }
  std::string ContextOf(const std::string& unit) { return SlotOf(IsSecondary(unit)).context; }
  bool IsKnownToBeReady(bool secondary) const;
  void Request(int coolOff, bool secondary);
  void RelayFinished(const std::string& unit);
  void FinishAndLoadNext(const std::string& unit);

  void OnLoaded(const std::string& unit);
  void OnFailed(const std::string& unit, const std::string& error);
  void OnShown(const std::string& unit);
  void OnClicked(const std::string& unit);
  void OnReceivedReward(const std::string& unit, const std::string& label, float amount);
  void OnClosed(const std::string& unit);
  void OnExpired(const std::string& unit);
  void OnFailedToPlay(const std::string& unit, const std::string& error);
  void OnLeavingApplication(const std::string& unit);

  IMoPub& _mopub;
  Slot _primary, _secondary;
  RetryDelay _retryDelay;
  int64_t _lastRewardedRequest;
  mutable std::mutex _lastShownMutex;
  std::string _lastShownRewardedContext;
};

}  // namespace kesto
