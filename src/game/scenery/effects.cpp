/*
 * Runs the small animations of a level's arrows, emoji and confetti, which start by themselves
 * except for the confetti.
 */
#include "game/scenery/effects.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"

namespace kesto::tow {

void ArrowController::OnStart() {
  // Read once at the start, so the arrow swings between this point and 3 units below it.
  const Vec3 pos = Object().Position();
  TweenMove(Object(), pos + kDown * 3.f, 1).PingPong();
}

void EmojiController::OnStart() {
  // With no pictures there is no index to draw, and the image keeps its sprite.
  if (sprites.empty()) return;
  Ref<ui::Image>(Object().Get<ui::Image>())->sprite = sprites[EffectsRng().Range(0, std::ssize(sprites))];
}

void EmojiController::OnEnable() {
  ShakeScale(Object(), {.seconds = 0.5f, .strength = 0.8f, .vibrato = 5});
  ShakeRotation(Object(), {.seconds = 0.5f, .strength = 15, .vibrato = 5});
}

void FXController::PlayConfetti() {
  for (const auto& system : confetti) system->Play();
}

}  // namespace kesto::tow
