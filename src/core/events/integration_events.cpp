/*
 * Turns the game's calls into events on the bus. Each method packs its arguments into a list of
 * texts in a fixed order, because a listener finds a value by its position, and custom parameters
 * follow the fixed texts. Until initialisation is done, the guarded calls are logged and dropped,
 * not kept for later. The calls that go through DispatchWithLevelState also report the last level
 * attempt.
 */
#include "core/events/integration_events.h"

#include "core/data/game_data.h"
#include "core/data/tracking_data.h"
#include "core/host/sdk.h"
#include "core/modules/data_module.h"
#include "core/modules/game_event_module.h"
#include "core/util/kesto_extensions.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "services/backend/receipts.h"

namespace kesto {
namespace {

using enum GameEventType;

std::string Text(int number) { return std::to_string(number); }
std::string Text(float number) { return KestoExtensions::ToInvariantFixedPointString(number); }
// A failed purchase carries kNoReceipt whatever receipt the caller passed, so the first position
// is filled either way.
std::string Receipt(const std::string& receipt, bool status) { return status ? receipt : kNoReceipt; }

void Dispatch(GameEventType type, EventData data, const IntegrationEvents::Parameters& parameters = {}) {
  // Each pair becomes two texts at the end: level 5 with 120 coins and a parameter mode of hard
  // gives 5, 120, mode, hard. The fixed positions before them do not shift.
  for (const auto& [name, value] : parameters) data.insert(data.end(), {name, value});
  Sdk().GameEventManager().DispatchGameEvent(type, data);
}

void DispatchWithLevelState(GameEventType type, EventData data,
                            const IntegrationEvents::Parameters& parameters) {
  // The event goes first, so an attempt that its listeners record is the one the state update
  // reads. The tracking record must be loaded, since Data throws without it.
  Dispatch(type, std::move(data), parameters);
  Sdk().DataManager().GetTracking().Data().DispatchLevelStateUpdate();
}

}  // namespace

bool IntegrationEvents::IsReady(const char* operation) const {
  if (!_initialized) Log::Error("[Kesto Game Event] {} called before Kesto SDK initialized.", operation);
  return _initialized;
}

void IntegrationEvents::StartLevel(int currentLevel, int playerCoins, const Parameters& parameters) {
  if (!IsReady("Start Level")) return;
  DispatchWithLevelState(OnLevelStarted, {Text(currentLevel), Text(playerCoins)}, parameters);
}

void IntegrationEvents::SetLevelProgress(int currentLevel, float levelProgressRatio,
                                         const Parameters& parameters) {
  if (!IsReady("Level Progress")) return;
  Log::Info("Setted Progress {}", levelProgressRatio);
  Dispatch(OnLevelProgress, {Text(currentLevel), Text(levelProgressRatio)}, parameters);
}

void IntegrationEvents::TrackLevelProgress(int currentLevel, float levelProgressRatio,
                                           const Parameters& parameters) {
  if (!IsReady("Level Progress")) return;
  Log::Info("Tracked Progress {}", levelProgressRatio);
  // Unlike SetLevelProgress, this raises its own event type and adds the level state, though both
  // carry the same texts.
  DispatchWithLevelState(OnTriggerTrackLevelProgress, {Text(currentLevel), Text(levelProgressRatio)},
                         parameters);
}

void IntegrationEvents::ResumeLevel(int currentLevel, float levelProgressRatio,
                                    ResumeLevelSource resumeLevelSource, const Parameters& parameters) {
  if (!IsReady("Level Resume")) return;
  const std::string source(EnumName(resumeLevelSource));
  DispatchWithLevelState(OnLevelResumed, {Text(currentLevel), Text(levelProgressRatio), source}, parameters);
}

void IntegrationEvents::FinishLevel(bool levelSuccess, int currentLevel, int playerCoins,
                                    float levelProgressRatio, const Parameters& parameters) {
  if (!IsReady("Finish Level")) return;
  // The second text depends on the outcome: coins for a pass, the progress ratio for a fail.
  // levelProgressRatio is ignored on a pass and playerCoins on a fail.
  if (levelSuccess) {
    DispatchWithLevelState(OnLevelPassed, {Text(currentLevel), Text(playerCoins)}, parameters);
  } else {
    DispatchWithLevelState(OnLevelFailed, {Text(currentLevel), Text(levelProgressRatio)}, parameters);
  }
}

void IntegrationEvents::NewTrackingEvent(const std::string& eventID, const Parameters& parameters) {
  if (!IsReady("Custom Tracking")) return;
  // The bus sees one type for all custom events; the first text, eventID, tells them apart.
  Dispatch(OnCustomTrackingEvent, {eventID}, parameters);
}

void IntegrationEvents::IAPRequest(const std::string& currencyCode, float amount,
                                   const std::string& productType, const std::string& productId,
                                   const std::string& cartType) {
  if (!IsReady("IAP Request Event")) return;
  Dispatch(OnIAPRequest, {currencyCode, Text(amount), productType, productId, cartType});
}

void IntegrationEvents::IAPResponse(const std::string& receipt, const std::string& currencyCode, float amount,
                                    const std::string& productType, const std::string& productId,
                                    const std::string& cartType, bool status) {
  if (!IsReady("IAP Response Event")) return;
  // The status picks the receipt and is also sent as the last text, at index 6.
  Dispatch(OnIAPResponse, {Receipt(receipt, status), currencyCode, Text(amount), productType, productId,
                           cartType, BoolText(status)});
}

void IntegrationEvents::SubscriptionRequest(const std::string& currencyCode, float amount,
                                            const std::string& productType, const std::string& productId) {
  if (!IsReady("Subscription Request Event")) return;
  Dispatch(OnSubscriptionRequest, {currencyCode, Text(amount), productType, productId});
}

void IntegrationEvents::SubscriptionResponse(const std::string& receipt, const std::string& currencyCode,
                                             float amount, const std::string& productType,
                                             const std::string& productId, bool status) {
  if (!IsReady("Subscription Response Event")) return;
  // There is no cart type here, so the status stands at index 5, not 6 as in IAPResponse.
  Dispatch(OnSubscriptionResponse,
           {Receipt(receipt, status), currencyCode, Text(amount), productType, productId, BoolText(status)});
}

// Carries no texts, so TextAt gives a listener empty text at any index.
void IntegrationEvents::SkipLevelRewardApplied() { Dispatch(OnSkipLevelRewardApplied, {}); }

}  // namespace kesto
