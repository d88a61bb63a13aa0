/*
 * Keeps a gapless stack of falling zones going. State changes start and stop a routine that adds
 * zones on top whenever the newest has sunk below height 0, while the zones move themselves and
 * the update drops the oldest once it is far below. The list runs from lowest to highest, and both
 * the removal at the bottom and the closing of gaps after a cut rely on that order.
 */
#include "example/cutter/level_spawner.h"

#include <algorithm>

#include "core/host/sdk.h"
#include "engine/base/random.h"
#include "engine/scene/scene_graph.h"
#include "example/cutter/cutter_game_controller.h"

namespace kesto::example {

constexpr float kBottom = -30;

void LevelSpawner::OnWake() {
  if (!KeepFirstInstance(Instance, *this)) return;
}

void LevelSpawner::OnStart() {
  Sdk().GameStateManager().SubscribeStateChange({this, &LevelSpawner::HandleOnStateChanged});
}

// The Start state falls through both branches and changes nothing. Other states outside play stop
// the spawning, but just the main menu clears the stack, so the zones stay on view until then.
void LevelSpawner::HandleOnStateChanged(GameState state) {
  if (state == GameState::CoreGame) {
    if (!_spawning.IsRunning()) _spawning = StartRoutine(KeepSpawning());
  } else if (state != GameState::Start) {
    _spawning.Stop();
    if (state == GameState::MainMenu) ClearLevel();
  }
}

Routine LevelSpawner::KeepSpawning() {
  SpawnZone();
  for (;;) {
    while (!_newestZone || _newestZone->Object().Position().y < 0) SpawnZone();
    co_await EndOfFrame();
  }
}

void LevelSpawner::SpawnZone() {
  const CutterGameController& game = *CutterGameController::Instance;
  const bool white = _nextZoneType == ZoneType::WHITE;
  _nextZoneType = white ? ZoneType::COLOR : ZoneType::WHITE;
  const float size = white ? Rng().Range(game.MinWhiteZoneSize, game.MaxWhiteZoneSize)
                           : Rng().Range(game.MinColorZoneSize, game.MaxColorZoneSize);

  SceneObject& object = Scene().Instantiate(white ? whiteZoneTemplate : colorZoneTemplate);
  object.SetLocalScale({1, size, 1});
  // A zone hangs from its position, so its top goes 2 * size above the last top. With the last at
  // -0.5 and size 1.5, the new top is at 2.5 and its lower end at -0.5, touching. The first zone
  // is centred on height 0.
  object.SetPosition(_newestZone ? _newestZone->Object().Position() + kUp * (2 * size) : kUp * size);
  const Ref<ZoneMovement> zone = object.Get<ZoneMovement>();
  // The zone below may still be catching up. Without the same distance to make good, the new one
  // would fall more slowly and a gap would open between them.
  if (_newestZone) zone->AddOffset(_newestZone->GetOffset());
  _zones.push_back(_newestZone = zone);
}

void LevelSpawner::OnUpdate() {
  if (_zones.empty()) return;
  const ZoneMovement& oldest = *_zones.front();
  // The position is the zone's top, so this waits one full height more: a zone 4 high goes once
  // its top is below -34.
  if (oldest.Object().Position().y + oldest.Height() >= kBottom) return;
  oldest.Object().Destroy();
  _zones.pop_front();
}

void LevelSpawner::DestroyZone(SceneObject& zone) {
  const Ref<ZoneMovement> cut = zone.Get<ZoneMovement>();
  if (const auto found = std::ranges::find(_zones, cut); found != _zones.end()) {
    // Erasing yields the next higher zone, so the loop reaches just those above the cut. Their
    // offsets grow by the height of the cut zone, which must be read before it is destroyed.
    for (auto above = _zones.erase(found); above != _zones.end(); ++above) (*above)->AddOffset(cut->Height());
  }
  CutterGameController::Instance->OnSuccessfulCut();
  zone.Destroy();
}

void LevelSpawner::ClearLevel() {
  for (const auto& zone : std::exchange(_zones, {})) zone->Object().Destroy();
  // With no newest zone, the next stack starts around height 0 again instead of on top of the old
  // one.
  _newestZone = nullptr;
}

}  // namespace kesto::example
