#pragma once

#include "core/modules/module.h"

namespace kesto {

enum class GameState { Start, MainMenu, CoreGame, AdBreak, GameOverDefeat, GameOverVictory };

using OnStateChanged = Listener<GameState>;

class IGameStateSettings : public ModuleSettings {};

// The game's one current state. Any state may follow any other. Main thread only.
class IGameStateManager : public IModule, public IConfigurable<IGameStateSettings> {
 public:
  static constexpr std::string_view ModuleKey = KeyOf(ModuleKind::GameState);

  virtual GameState GetCurrentState() const = 0;
  // Tells the listeners even when the state stays the same.
  virtual void SetCurrentState(GameState state) = 0;
  virtual void SubscribeStateChange(const OnStateChanged& callback) = 0;
  virtual void UnsubscribeStateChange(const OnStateChanged& callback) = 0;
};

}  // namespace kesto
