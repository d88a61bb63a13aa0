/*
 * Sends each change of the wallet through one clamped save. Added coins wait in a queue, with a
 * routine for each, and land oldest first, while removals and multiplied rewards skip the queue.
 * Pausing or quitting lands whatever still waits.
 */
#include "game/coins/coin_manager.h"

#include <algorithm>
#include <climits>

#include "game/coins/coin_ui_manager.h"

namespace kesto::tow {

void CoinManager::OnWake() {
  coinData = Object().Get<CoinData>();
  _coinUIManager = Object().GetInChildren<CoinUIManager>(Search::IncludeInactive);
  coinData->Load();
  UISetActive(false);
}

void CoinManager::OnEnable() { uiAction->Add(this, &CoinManager::UISetActive); }

void CoinManager::OnAppPause(bool paused) {
  if (paused) LandAll();
}

void CoinManager::UISetActive(bool isActive) { _coinUIManager->UiSetActive(isActive); }

void CoinManager::AddCoin(int value) {
  _inFlight.push_back(value);
  StartRoutine(Fly());
}

Routine CoinManager::Fly() {
  _coinUIManager->AnimationPlay(true);
  co_await Seconds(kArrivalSeconds);
  LandOldest();
}

void CoinManager::LandOldest() {
  Change(_inFlight.front());
  _inFlight.pop_front();
  _coinUIManager->AnimationPlay(false);
}

void CoinManager::LandAll() {
  // The routines stop first: one that resumed later would take the front of a queue that is
  // already empty.
  StopAllRoutines();
  while (!_inFlight.empty()) LandOldest();
}

void CoinManager::Change(int64_t amount) {
  // The sum is made in 64 bits, so 2147483647 + 5 becomes INT_MAX instead of wrapping.
  coinData->Save(static_cast<int>(std::clamp<int64_t>(GetCoin() + amount, INT_MIN, INT_MAX)));
}

}  // namespace kesto::tow
