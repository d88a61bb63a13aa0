#pragma once

#include "engine/base/run_local.h"
#include "game/framework/base_behaviour.h"

namespace kesto::tow {

// The wallet as the game reads it. It has no lower bound, and changes only through CoinManager.
class Coin {
 public:
  Coin() = delete;

  static inline RunLocal<int> coinCount;
};

// Keeps the wallet and the stored "CoinCount" equal. Its object survives scene loads.
class CoinData : public BaseBehaviour {
 public:
  void Save(int CoinCount);
  void Load();

 private:
  void OnWake() override;
};

}  // namespace kesto::tow
