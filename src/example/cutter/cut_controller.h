#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/render/drawable.h"

namespace kesto::example {

// Swings the axe at a tap and cuts what its line crosses when the blow lands. It shares its object with that
// line, a LineRenderer.
class CutController final : public Behaviour {
 public:
  enum class HitType { WHITE_ZONE, COLOR_ZONE, EMPTY };

  static constexpr char kCutTrigger[] = "Cut";
  static inline Ref<CutController> Instance;

  Ref<Animator> axe;
  std::string destroyEffectTemplate;
  // Whether a new swing may start.
  bool hitAvailable = true;

  static HitType GetHitTypeFromObject(const SceneObject* object);
  // Null when nothing crosses the line, or when nothing would if the line were `above` higher.
  SceneObject* ObjectOnLine(float above = 0) const;
  void OnHitMoment();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  Ref<LineRenderer> _line;
  Vec3 _effectPosition{0};
};

// The hooks for two states of the axe's animation: the blow, and the way back.
Animator::State OnCutMoment(Animator::State state);
Animator::State OnRestoreMoment(Animator::State state);

}  // namespace kesto::example
