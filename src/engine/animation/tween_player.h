#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace kesto {

struct TweenState {
  Ref<const Referable> target;
  float seconds = 0;
  std::function<void(float)> apply;
  Ease ease = Ease::OutQuad;
  float elapsed = 0;
  bool unscaled = false, pingPong = false, ended = false;
  Listener<> onComplete;
  // What a shake shakes, so that the next one can take over; null for other tweens.
  const void* shaken = nullptr;

  bool IsPlaying() const { return !ended && target; }
};

// Advances the run's tweens in the animation phase, oldest first.
class TweenPlayer : public Referable {
 public:
  TweenPlayer();

  Tween Add(TweenState state);
  std::vector<TweenState*> PlayingOn(const Referable& target) const;

 private:
  void Advance();

  std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace kesto
