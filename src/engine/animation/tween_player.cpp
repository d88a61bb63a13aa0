#include "engine/animation/tween_player.h"

#include <cmath>

#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"

namespace kesto {
namespace {

// Frame lengths do not add up exactly in single precision.
constexpr float kTolerance = 1e-4f;

void AdvanceOne(TweenState& tween, float seconds) {
  tween.elapsed += seconds;
  if (tween.pingPong && tween.seconds > 0) {
    tween.elapsed = std::fmod(tween.elapsed, 2 * tween.seconds);
    tween.apply(Eased(tween.ease, 1 - std::abs(1 - tween.elapsed / tween.seconds)));
  } else if (tween.elapsed + kTolerance < tween.seconds) {
    tween.apply(Eased(tween.ease, tween.elapsed / tween.seconds));
  } else {
    tween.ended = true;
    tween.apply(1);
    tween.onComplete();
  }
}

}  // namespace

TweenPlayer::TweenPlayer() { App().During(Phase::Animation).Add(this, &TweenPlayer::Advance); }

Tween TweenPlayer::Add(TweenState state) {
  return Tween(_tweens.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

std::vector<TweenState*> TweenPlayer::PlayingOn(const Referable& target) const {
  std::vector<TweenState*> playing;
  for (const auto& tween : _tweens) {
    if (!tween->ended && tween->target == &target) playing.push_back(tween.get());
  }
  return playing;
}

void TweenPlayer::Advance() {
  const float scaled = Time().Delta(), unscaled = Time().UnscaledDelta();
  // By index: a completion may add tweens, which begin in the next frame.
  for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
    TweenState& tween = *_tweens[i];
    try {
      if (tween.IsPlaying()) AdvanceOne(tween, tween.unscaled ? unscaled : scaled);
    } catch (...) {
      tween.ended = true;
      ReportCurrentException();
    }
  }
  std::erase_if(_tweens, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace kesto
