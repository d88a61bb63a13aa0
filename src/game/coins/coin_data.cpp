/*
 * Saving writes the stored count first and then reads it back, so the wallet in memory follows the
 * store.
 */
#include "game/coins/coin_data.h"

#include "engine/storage/preferences.h"

namespace kesto::tow {

constexpr char kKey[] = "CoinCount";

void CoinData::OnWake() {
  Object().KeepAcrossScenes();
  BaseBehaviour::OnWake();
}

void CoinData::Save(int CoinCount) {
  Prefs().SetInt(kKey, CoinCount);
  Load();
}

void CoinData::Load() { *Coin::coinCount = Prefs().GetInt(kKey); }

}  // namespace kesto::tow
