#pragma once

#include <vector>

#include "core/modules/game_mod_module.h"
#include "core/modules/game_state_module.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"

namespace kesto {

// A panel that belongs to some game states. It comes and goes at once: by its transparency, else by its
// scale, else by moving its anchors.
class UINavigationTarget final : public Behaviour {
 public:
  std::vector<GameState> visibleStates;
  Vec2 anchoredMaxVisible{0}, anchoredMaxHidden{0}, anchoredMinVisible{0}, anchoredMinHidden{0};
  bool fadeInOut = false;  // Needs a canvas group on the object.
  bool zoomInOut = false;

  void ShowUI() { SetShown(true); }
  void HideUI() { SetShown(false); }
  void HideImmidieate() { SetShown(false); }
  // Shows it if that is one of its states, and hides it otherwise.
  void FollowState(GameState state);

 private:
  void SetShown(bool shown);
};

// Remembers the item that a panel was built from.
class UIPanelInfo final : public Behaviour {
 public:
  ContentItemPtr contentItem;
};

}  // namespace kesto
