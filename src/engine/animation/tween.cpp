#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/animation/tween_player.h"
#include "engine/runtime/container.h"
#include "engine/scene/scene_object.h"

namespace kesto {
namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = SceneObject& (SceneObject::*)(Vec3);

// A tween from the value that the object has when it begins. `arrival` maps that value to the goal.
template <class Arrival>
Tween TweenProperty(SceneObject& object, Getter get, Setter set, float seconds, Arrival arrival) {
  return TweenValue(object, seconds, [=, &object, from = std::optional<Vec3>()](float t) mutable {
    if (!from) from = (object.*get)();
    const Vec3 to = arrival(*from);
    (object.*set)(t == 1 ? to : Lerp(*from, to, t));
  });
}

auto Exactly(Vec3 goal) {
  return [goal](Vec3) { return goal; };
}

auto TheShortWayTo(Vec3 goal) {
  return [goal](Vec3 from) {
    return from + Vec3(DeltaAngle(from.x, goal.x), DeltaAngle(from.y, goal.y), DeltaAngle(from.z, goal.z));
  };
}

// A Catmull-Rom curve, measured so that it can be travelled at an even speed.
class Curve {
 public:
  Curve(std::vector<Vec3> points, int resolution)
      : _points(std::move(points)), _resolution(std::max(resolution, 1)) {
    const int samples = (static_cast<int>(_points.size()) - 1) * _resolution;
    for (int i = 1; i <= samples; ++i) {
      _lengths.push_back(_lengths.back() + glm::distance(AtSample(i - 1.f), AtSample(static_cast<float>(i))));
    }
  }

  Vec3 At(float fraction) const {
    const float length = std::max(fraction, 0.f) * _lengths.back();
    const auto next = std::ranges::upper_bound(_lengths, length);
    if (next == _lengths.end()) return _points.back();
    const float before = *std::prev(next);
    return AtSample(static_cast<float>(next - _lengths.begin() - 1) + (length - before) / (*next - before));
  }

 private:
  Vec3 AtSample(float sample) const {
    const int last = static_cast<int>(_points.size()) - 1;
    const int segment = std::min(static_cast<int>(sample) / _resolution, last - 1);
    const float t = sample / _resolution - segment;
    const Vec3 b = _points[segment], c = _points[segment + 1];
    const Vec3 a = segment > 0 ? _points[segment - 1] : 2.f * b - c;
    const Vec3 d = segment + 1 < last ? _points[segment + 2] : 2.f * c - b;
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
  }

  std::vector<Vec3> _points;
  int _resolution;
  std::vector<float> _lengths{0};
};

float Bounce(float t) {
  constexpr float kSpan = 2.75f;
  const auto arc = [&](float centre, float floor) {
    return (kSpan * t - centre) * (kSpan * t - centre) + floor;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float progress) {
  constexpr float kOvershoot = 1.70158f;
  const float t = progress, rest = 1 - progress;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::InBack:
      return t * t * (t - kOvershoot * rest);
    case Ease::OutBack:
      return 1 - rest * rest * (rest - kOvershoot * t);
    case Ease::OutBounce:
      return Bounce(t);
  }
  return t;
}

Tween Tween::SetEase(Ease ease) const {
  if (const auto state = _state.lock()) state->ease = ease;
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (const auto state = _state.lock()) state->unscaled = true;
  return *this;
}

Tween Tween::PingPong() const {
  if (const auto state = _state.lock()) state->pingPong = true;
  return *this;
}

Tween Tween::OnComplete(Listener<> callback) const {
  if (const auto state = _state.lock()) state->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsPlaying() const {
  const auto state = _state.lock();
  return state && state->IsPlaying();
}

void Tween::Kill() const {
  if (const auto state = _state.lock()) state->ended = true;
}

Tween TweenValue(const Referable& target, float seconds, std::function<void(float)> apply) {
  return SystemOfRun<TweenPlayer>().Add({.target = target, .seconds = seconds, .apply = std::move(apply)});
}

Tween TweenMove(SceneObject& object, Vec3 worldPosition, float seconds) {
  return TweenProperty(object, &SceneObject::Position, &SceneObject::SetPosition, seconds,
                       Exactly(worldPosition));
}

Tween TweenLocalMove(SceneObject& object, Vec3 localPosition, float seconds) {
  return TweenProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, seconds,
                       Exactly(localPosition));
}

Tween TweenRotate(SceneObject& object, Vec3 worldEuler, float seconds) {
  return TweenProperty(object, &SceneObject::Euler, &SceneObject::SetEuler, seconds,
                       TheShortWayTo(worldEuler));
}

Tween TweenLocalRotate(SceneObject& object, Vec3 localEuler, float seconds) {
  return TweenProperty(object, &SceneObject::LocalEuler, &SceneObject::SetLocalEuler, seconds,
                       TheShortWayTo(localEuler));
}

Tween TweenScale(SceneObject& object, Vec3 scale, float seconds) {
  return TweenProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, seconds,
                       Exactly(scale));
}

Tween TweenLocalPath(SceneObject& object, std::vector<Vec3> points, float seconds, PathOptions options) {
  auto travel = [&object, options, points = std::move(points),
                 curve = std::optional<Curve>()](float t) mutable {
    if (!curve) {
      if (points.empty() || points.front() != object.LocalPosition())
        points.insert(points.begin(), object.LocalPosition());
      curve.emplace(std::move(points), options.resolution);
    }
    object.SetLocalPosition(curve->At(t));
    if (!options.faceForward) return;
    const Vec3 heading = curve->At(t + 0.01f) - curve->At(t - 0.01f);
    if (heading != Vec3(0)) object.SetLocalRotation(LookRotation(heading));
  };
  return TweenValue(object, seconds, std::move(travel));
}

void KillTweens(const Referable& target) {
  for (TweenState* tween : SystemOfRun<TweenPlayer>().PlayingOn(target)) tween->ended = true;
}

bool IsTweening(const Referable& target) { return !SystemOfRun<TweenPlayer>().PlayingOn(target).empty(); }

}  // namespace kesto
