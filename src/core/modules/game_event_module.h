/*
 * Declares the bus that carries game, session, purchase and consent events between modules that
 * need not know each other. A listener subscribes for one GameEventType, and a sender dispatches
 * that type with an EventData.
 */
#pragma once

#include "core/modules/module.h"

namespace kesto {

// IGameEventManager has a method of the same name, so its return type is written with kesto:: to
// mean this class.
class IntegrationEvents;

// The numbers are stored in assets: only append.
enum class GameEventType {
  // Numbering starts at 0 and follows the order, so OnInventoryUpdated is 1 and OnNewChallange is
  // 2. An entry inserted between them would take 2 and make a stored 2 mean the wrong event.
  None,
  OnInventoryUpdated,
  OnNewChallange,
  OnRankingsUpdated,
  OnNewGift,
  OnShopUpdated,
  OnLevelProgress,
  OnLevelPassed,
  OnLevelFailed,
  OnLevelStarted,
  OnLevelResumed,
  OnProgressionCurrencyEarned,
  OnRewardCollected,
  OnRetryAccepted,
  OnRetryRejected,
  OnRewardMultiplyAccepted,
  OnRewardMultiplyRejected,
  OnCoreGameEvent,
  OnCustomTrackingEvent,
  OnSessionStart,
  OnSessionEnd,
  OnSessionContinue,
  OnSessionPause,
  OnTriggerTrackLevelProgress,
  OnSkipLevelRewardApplied,
  OnIAPRequest,
  OnIAPResponse,
  OnSubscriptionRequest,
  OnSubscriptionSuccessfull,
  OnHardcoreUserModelRan,
  OnHighValueUserModelRan,
  OnAdChurnFeaturesReadyToSend,
  OnAdChurnerSegmentAssignmentReady,
  OnSubscriptionResponse,
  SignUp,
  OnSessionStateUpdate,
  OnLevelStateUpdate,
  IDFAResponse,
  OnExternalEventCallback,
  OnKestoConsentPopupOpened,
  OnKestoConsentPopupResult,
  OnATTPopupOpened,
  OnATTPopupResult,
  // This is 43, so the next entry appended gets 44.
  OnATTBypassed,
};

using OnGameEventSent = Listener<const EventData&>;

class IGameEventSettings : public ModuleSettings {};

// The bus for what happens in and around the game. Main thread only.
class IGameEventManager : public IModule, public IConfigurable<IGameEventSettings> {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::GameEvent);

  virtual void SubscribeGameEvent(GameEventType eventType, const OnGameEventSent& callback) = 0;
  virtual void UnsubscribeGameEvent(GameEventType eventType, const OnGameEventSent& callback) = 0;
  // The type does not fix what eventData holds, and the compiler cannot check that sender and
  // listener agree on it.
  virtual void DispatchGameEvent(GameEventType eventType, const EventData& eventData) = 0;
  // What a game reports its levels and purchases to.
  virtual kesto::IntegrationEvents& IntegrationEvents() = 0;
};

}  // namespace kesto
