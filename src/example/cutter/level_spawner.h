#pragma once

#include <deque>
#include <string>

#include "core/modules/game_state_module.h"
#include "example/cutter/zone.h"

namespace kesto::example {

// Stacks white and coloured zones in turn at height 0 while the game is in play, and clears them away in the
// main menu.
class LevelSpawner final : public Behaviour {
 public:
  using ZoneType = CutZone::ZoneType;

  static inline Ref<LevelSpawner> Instance;

  std::string whiteZoneTemplate, colorZoneTemplate;

  // Lowest first.
  const std::deque<Ref<ZoneMovement>>& Zones() const { return _zones; }
  // Counts the cut and has the zones above close the gap.
  void DestroyZone(SceneObject& zone);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void HandleOnStateChanged(GameState state);
  Routine KeepSpawning();
  void SpawnZone();
  void ClearLevel();

  std::deque<Ref<ZoneMovement>> _zones;
  ZoneType _nextZoneType = ZoneType::WHITE;
  RoutineHandle _spawning;
  Ref<ZoneMovement> _newestZone;
};

}  // namespace kesto::example
