#pragma once

#include <cstdint>
#include <deque>

#include "game/coins/coin_data.h"

namespace kesto::tow {

class CoinUIManager;

// Adds coins to the wallet and takes them from it. The run has one, which every scene finds by type.
class CoinManager : public BaseBehaviour {
 public:
  // Seconds of game time from AddCoin until the wallet grows.
  static constexpr float kArrivalSeconds = 0.9f;
  // Raise it to show or hide the coin counter.
  static inline RunLocal<ListenerList<bool>> uiAction;

  static int GetCoin() { return *Coin::coinCount; }
  int coin() const { return GetCoin(); }

  // The coins arrive when their animation ends, or sooner if the application pauses or quits.
  void AddCoin(int value);
  // These two take effect at once.
  void RemoveCoin(int value) { Change(-int64_t{value}); }
  void RewardMultiply(int value, int multiplier) { Change(int64_t{value} * multiplier); }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override { LandAll(); }

  void UISetActive(bool isActive);
  Routine Fly();
  void LandOldest();
  void LandAll();
  void Change(int64_t amount);

  Ref<CoinData> coinData;
  Ref<CoinUIManager> _coinUIManager;
  std::deque<int> _inFlight;
};

}  // namespace kesto::tow
