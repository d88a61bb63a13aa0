/*
 * Holds the current game state and the callbacks that are told when it is set. SetCurrentState is
 * the one place that writes the state and raises the list, and it does not compare with the old
 * state, so setting the same one twice notifies twice.
 */
#pragma once

#include <string_view>

#include "core/installers/settings_installer.h"
#include "core/modules/game_state_module.h"

namespace kesto {

class GameStateSettings : public IGameStateSettings {};

// The state and its listeners also work before Initialize.
class GameStateManager : public Module<IGameStateManager, GameStateSettings> {
 public:
  GameState GetCurrentState() const override { return _state; }
  void SetCurrentState(GameState state) override;
  void SubscribeStateChange(const OnStateChanged& callback) override { _stateChanged.Add(callback); }
  void UnsubscribeStateChange(const OnStateChanged& callback) override { _stateChanged.Remove(callback); }

 private:
  // There is nothing to prepare, so the module completes at once.
  void OnInitialize() override { Complete(); }

  // The answer of GetCurrentState until the first SetCurrentState.
  GameState _state = GameState::Start;
  ListenerList<GameState> _stateChanged;
};

using GameStateSettingsInstaller = SettingsInstaller<GameStateSettings, GameStateManager>;

}  // namespace kesto
