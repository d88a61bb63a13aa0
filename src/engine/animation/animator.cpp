#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/clock.h"

namespace kesto {

void Animator::AddParameter(std::string name, ParameterKind kind) { _parameters[std::move(name)] = {kind}; }

void Animator::AddState(State state) { _states.push_back(std::move(state)); }

void Animator::AddTransition(Transition transition) { _transitions.push_back(std::move(transition)); }

bool Animator::HasParameter(std::string_view name, ParameterKind kind) const {
  const auto found = _parameters.find(name);
  return found != _parameters.end() && found->second.kind == kind;
}

bool Animator::GetBool(std::string_view name) const {
  const auto found = _parameters.find(name);
  if (found == _parameters.end()) Log::Warning("The animator has no parameter \"{}\"", name);
  return found != _parameters.end() && found->second.value;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const auto found = _parameters.find(name); found != _parameters.end()) {
    found->second.value = value;
  } else {
    Log::Warning("The animator has no parameter \"{}\"", name);
  }
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(_states, state, &State::name);
  if (found == _states.end()) {
    Log::Warning("The animator has no state \"{}\"", state);
    return;
  }
  const int left = std::exchange(_current, static_cast<int>(found - _states.begin()));
  _elapsed = 0;
  if (left >= 0 && _states[left].onLeave) _states[left].onLeave();
  if (found->onEnter) found->onEnter();
}

std::string Animator::CurrentState() const {
  return _states.empty() ? "" : _states[std::max(_current, 0)].name;
}

void Animator::OnEnable() { App().During(Phase::Animation).Add(this, &Animator::Advance); }

void Animator::OnDisable() { App().During(Phase::Animation).Remove(this, &Animator::Advance); }

void Animator::Advance() {
  if (_states.empty() || !IsLive()) return;
  Guarded([&] {
    if (_current < 0) Play(_states.front().name);
    const State& state = _states[_current];
    _elapsed += Time().Delta() * speed;
    const bool clipEnded = _elapsed >= state.seconds;
    const bool wraps = state.loops && state.seconds > 0;
    if (wraps) _elapsed = std::fmod(_elapsed, state.seconds);
    if (state.pose) state.pose(clipEnded && !wraps ? 1 : _elapsed / state.seconds);

    for (const Transition& transition : _transitions) {
      if (Take(transition, clipEnded)) break;
    }
  });
}

bool Animator::Take(const Transition& transition, bool clipEnded) {
  const std::string& current = _states[_current].name;
  if (transition.from.empty() ? transition.to == current : transition.from != current) return false;
  if (transition.afterClip && !clipEnded) return false;
  if (!transition.parameter.empty()) {
    if (GetBool(transition.parameter) != transition.value) return false;
    if (HasParameter(transition.parameter, ParameterKind::Trigger)) ResetTrigger(transition.parameter);
  }
  Play(transition.to);
  return true;
}

}  // namespace kesto
