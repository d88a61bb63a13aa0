/*
 * Answers a request by loading the record or publishing it again, and reports the outcome to the
 * result listeners.
 */
#include "core/data/game_data.h"

#include <stdexcept>

#include "platform/client/kesto_platform_client.h"

namespace kesto {

void GameDataBase::RequestData() {
  if (!Dirty) {
    PublishData();
    _resultListeners.Raise(_type, true, "data is already up to date");
    return;
  }
  if (WaitingForResponse) return;

  // Cleared before any listener runs, so a request made from a listener republishes instead of
  // loading again.
  Dirty = false;
  _lastUpdate = KestoPlatformClient::ServerTime();
  if (!Load()) return _resultListeners.Raise(_type, false, "ERROR: Data does not exist");
  _resultListeners.Raise(_type, true, "INFO: Data Loaded Succesfully");
  PublishData();
}

void GameDataBase::ThrowNoData() const {
  throw std::logic_error("The record \"" + _storageKey + "\" is not loaded");
}

}  // namespace kesto
