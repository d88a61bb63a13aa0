/*
 * Turns a tap into a swing and the swing into a cut. OnUpdate only triggers the animation; the
 * hooks on its states then bar new swings, call OnHitMoment as the blow ends, and allow swings
 * again after the way back. What is hit is thus decided at the end of the blow, not at the tap.
 */
#include "example/cutter/cut_controller.h"

#include "core/host/sdk.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_graph.h"
#include "example/cutter/level_spawner.h"

namespace kesto::example {

constexpr Color kOnTarget{1, 0, 0};

void CutController::OnWake() {
  if (!KeepFirstInstance(Instance, *this)) return;
  _line = Object().Get<LineRenderer>();
}

void CutController::OnStart() { _effectPosition = (_line->from + _line->to) / 2.f; }

void CutController::OnUpdate() {
  if (Sdk().GameStateManager().GetCurrentState() != GameState::CoreGame) return;
  if (Input().PointerWentDown() && hitAvailable) axe->SetTrigger(kCutTrigger);
  // The colour tells what lies on the line now, not what will be there when a swing begun now
  // lands.
  _line->color = GetHitTypeFromObject(ObjectOnLine()) == HitType::COLOR_ZONE ? kOnTarget : kWhite;
}

SceneObject* CutController::ObjectOnLine(float above) const {
  const Vec3 span = _line->to - _line->from;
  // The span's length limits the ray, so a zone beyond the far end is not hit. The two ends must
  // differ, or there is no direction to normalize.
  const auto hit = Physics().Raycast({_line->from + kUp * above, glm::normalize(span)}, glm::length(span));
  return hit ? hit->object : nullptr;
}

CutController::HitType CutController::GetHitTypeFromObject(const SceneObject* object) {
  const CutZone* zone = object ? object->Get<CutZone>() : nullptr;
  if (zone && zone->zoneType == CutZone::ZoneType::WHITE) return HitType::WHITE_ZONE;
  if (zone && zone->zoneType == CutZone::ZoneType::COLOR) return HitType::COLOR_ZONE;
  return HitType::EMPTY;
}

void CutController::OnHitMoment() {
  SceneObject* object = ObjectOnLine();
  const HitType hit = GetHitTypeFromObject(object);
  // EMPTY falls through both branches: a miss neither cuts nor ends the level.
  if (hit == HitType::COLOR_ZONE) {
    LevelSpawner::Instance->DestroyZone(*object);
    Scene().Instantiate(destroyEffectTemplate).SetPosition(_effectPosition).SetEuler({0, 180, 0});
  } else if (hit == HitType::WHITE_ZONE) {
    Sdk().GameStateManager().SetCurrentState(GameState::GameOverDefeat);
  }
}

Animator::State OnCutMoment(Animator::State state) {
  state.onEnter = [] { CutController::Instance->hitAvailable = false; };
  state.onLeave = [] { CutController::Instance->OnHitMoment(); };
  return state;
}

Animator::State OnRestoreMoment(Animator::State state) {
  state.onLeave = [] { CutController::Instance->hitAvailable = true; };
  return state;
}

}  // namespace kesto::example
