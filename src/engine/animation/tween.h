// Tweens: a change spread over game time. Each begins in the frame's animation phase, from the value its
// target has then, and ends silently with its target. Main thread only.
//
//   TweenMove(Object(), goal, 0.4f).OnComplete({this, &Car::Park});
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/listener_list.h"
#include "engine/base/math.h"

namespace kesto {

class SceneObject;
struct TweenState;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutBounce };

// Maps progress from 0 to 1 onto the curve.
float Eased(Ease ease, float progress);

// A handle to a running tween. Dropping it does not stop the tween.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  // OutQuad unless set.
  Tween SetEase(Ease ease) const;
  // Ignores the time scale.
  Tween SetUnscaled() const;
  // Goes there and back without end.
  Tween PingPong() const;
  Tween OnComplete(Listener<> callback) const;

  bool IsPlaying() const;
  // Stops where it is, without completing.
  void Kill() const;

 private:
  std::weak_ptr<TweenState> _state;
};

// Calls `apply` with the eased progress each frame, last with exactly 1.
// Any tween whose duration is not positive completes in its first frame.
Tween TweenValue(const Referable& target, float seconds, std::function<void(float)> apply);

Tween TweenMove(SceneObject& object, Vec3 worldPosition, float seconds);
Tween TweenLocalMove(SceneObject& object, Vec3 localPosition, float seconds);
// Each angle takes the short way round.
Tween TweenRotate(SceneObject& object, Vec3 worldEuler, float seconds);
Tween TweenLocalRotate(SceneObject& object, Vec3 localEuler, float seconds);
Tween TweenScale(SceneObject& object, Vec3 scale, float seconds);

struct PathOptions {
  int resolution = 10;       // Samples per segment, by which the speed is kept even.
  bool faceForward = false;  // Turns the object along the curve.
};
// A Catmull-Rom curve from the object's local position through the local points.
Tween TweenLocalPath(SceneObject& object, std::vector<Vec3> points, float seconds, PathOptions options = {});

struct Shake {
  float seconds = 1;
  float strength = 1;     // Units, degrees or scale.
  int vibrato = 10;       // Swings per second.
  float randomness = 90;  // Degrees by which a swing may miss the opposite direction.
  bool fadeOut = true;
};
// A shake ends where it began. One that starts during another of its kind takes over from it, and another
// tween may move the object meanwhile.
Tween ShakePosition(SceneObject& object, Shake shake);
Tween ShakeRotation(SceneObject& object, Shake shake);
Tween ShakeScale(SceneObject& object, Shake shake);

void KillTweens(const Referable& target);
bool IsTweening(const Referable& target);

}  // namespace kesto
