#include <algorithm>
#include <optional>

#include "engine/animation/tween_player.h"
#include "engine/base/random.h"
#include "engine/runtime/container.h"
#include "engine/scene/scene_object.h"

namespace kesto {
namespace {

// How one part of a pose is read, written and displaced.
template <class T>
struct Channel {
  T (SceneObject::*get)() const;
  SceneObject& (SceneObject::*set)(T);
  T (*displaced)(T rest, Vec3 offset);
};

const Channel<Vec3> kPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                              [](Vec3 rest, Vec3 offset) { return rest + offset; }};
const Channel<Vec3> kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale,
                           [](Vec3 rest, Vec3 offset) { return rest + offset; }};
const Channel<Quat> kRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation,
                              [](Quat rest, Vec3 offset) { return rest * FromEuler(offset); }};

// The offsets that a shake swings through, from rest to rest.
std::vector<Vec3> Swings(const Shake& shake) {
  const int count = static_cast<int>(std::clamp(shake.vibrato * shake.seconds, 2.f, 1000.f));
  std::vector<Vec3> offsets{Vec3(0)};
  Vec3 direction = EffectsRng().OnUnitSphere();
  for (int i = 0; i < count - 1; ++i) {
    offsets.push_back(direction * shake.strength * (shake.fadeOut ? 1 - static_cast<float>(i) / count : 1));
    const float miss = glm::radians(EffectsRng().Range(-shake.randomness, shake.randomness));
    direction = glm::angleAxis(miss, EffectsRng().OnUnitSphere()) * -direction;
  }
  offsets.emplace_back(0);
  return offsets;
}

template <class T>
Tween StartShake(SceneObject& object, const Channel<T>& channel, const Shake& shake) {
  TweenPlayer& player = SystemOfRun<TweenPlayer>();
  for (TweenState* earlier : player.PlayingOn(object)) {
    if (earlier->shaken != &channel) continue;
    earlier->apply(1);
    earlier->ended = true;
  }

  auto apply = [&object, &channel, offsets = Swings(shake), rest = T(),
                written = std::optional<T>()](float t) mutable {
    // Where something else has put the object since is its new place of rest.
    if (const T current = (object.*channel.get)(); written != current) rest = current;
    written = rest;
    if (t < 1) {
      const float swing = Clamp01(t) * static_cast<float>(offsets.size() - 1);
      const size_t index = std::min(static_cast<size_t>(swing), offsets.size() - 2);
      written = channel.displaced(
          rest, Lerp(offsets[index], offsets[index + 1], Eased(Ease::InOutSine, swing - index)));
    }
    (object.*channel.set)(*written);
  };
  return player.Add(
      {.target = object, .seconds = shake.seconds, .apply = apply, .ease = Ease::Linear, .shaken = &channel});
}

}  // namespace

Tween ShakePosition(SceneObject& object, Shake shake) { return StartShake(object, kPosition, shake); }
Tween ShakeRotation(SceneObject& object, Shake shake) { return StartShake(object, kRotation, shake); }
Tween ShakeScale(SceneObject& object, Shake shake) { return StartShake(object, kScale, shake); }

}  // namespace kesto
