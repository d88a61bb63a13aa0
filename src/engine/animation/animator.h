#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/listener_list.h"
#include "engine/scene/behaviour.h"

namespace kesto {

// A state machine whose states are clips written as functions of time. It advances in game time while
// it is live. The first state added is where it begins.
class Animator : public Behaviour {
 public:
  enum class ParameterKind { Bool, Trigger };

  struct State {
    std::string name;
    float seconds = 0;
    bool loops = false;
    // Poses the model for progress from 0 to 1. A clip that runs to its end is last called with exactly 1.
    std::function<void(float)> pose;
    std::function<void()> onEnter, onLeave;
  };

  // Taken when all that it names holds. The first that fits wins, one to a frame.
  struct Transition {
    std::string from;  // Empty for any other state.
    std::string to;
    std::string parameter;  // A bool that must equal `value`, or a trigger, which is used up. May be empty.
    bool value = true;
    bool afterClip = false;  // Only once the clip has played to its end.
  };

  void AddParameter(std::string name, ParameterKind kind);
  void AddState(State state);
  void AddTransition(Transition transition);

  bool HasParameter(std::string_view name, ParameterKind kind) const;
  // An unknown parameter or state is a warning.
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  // Enters the state now, from its beginning.
  void Play(std::string_view state);
  std::string CurrentState() const;

  float speed = 1;

 private:
  struct Parameter {
    ParameterKind kind;
    bool value = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance();
  bool Take(const Transition& transition, bool clipEnded);

  std::map<std::string, Parameter, std::less<>> _parameters;
  std::vector<State> _states;
  std::vector<Transition> _transitions;
  int _current = -1;
  float _elapsed = 0;
};

}  // namespace kesto
