#include "engine/input/input.h"

#include <algorithm>

#include <SDL_events.h>

#include "engine/render/display.h"
#include "engine/runtime/application.h"
#include "engine/runtime/container.h"

namespace kesto {

using Kind = InputEvent::Kind;

InputState::InputState() {
  Screen().EventReceived.Add(this, &InputState::OnWindowEvent);
  App().During(Phase::Interface).Add(this, &InputState::BeginFrame);
}

bool InputState::KeyWentDown(std::string_view name) const {
  return std::ranges::find(_keys, name) != _keys.end();
}

void InputState::Push(InputEvent event) {
  // A paused game must not act on old taps when it resumes, but a finger that was down does come up.
  if (!App().IsPaused() || event.kind == Kind::Release) _queue.push_back({std::move(event), _frames + 1});
}

// SDL reports the first finger as the left mouse button, and no other finger.
void InputState::OnWindowEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Push({.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                   .position = Screen().WindowToScreen({event.button.x, event.button.y}),
                   .isSecondTap = event.button.clicks == 2});
    case SDL_MOUSEMOTION:
      return Push({Kind::Move, Screen().WindowToScreen({event.motion.x, event.motion.y})});
    case SDL_MOUSEWHEEL:
      return Push({Kind::Wheel, _position, event.wheel.preciseY});
    case SDL_KEYDOWN:
      if (event.key.repeat && event.key.keysym.sym != SDLK_BACKSPACE) return;
      return Push({.kind = Kind::Key, .text = SDL_GetKeyName(event.key.keysym.sym)});
    case SDL_TEXTINPUT:
      return Push({.kind = Kind::Text, .text = event.text.text});
    default:
      return;
  }
}

// A press ends the frame's events, so that the game sees every press, each at its own position. Taps
// quicker than the frames would otherwise pile up, and act long after the finger has stopped; what is
// left of such a burst once the frame after it has gone by is dropped, and its releases with it.
void InputState::BeginFrame() {
  ++_frames;
  _wentDown = _wentUp = false;
  _keys.clear();
  while (!_queue.empty() && !_wentDown) {
    const Queued queued = std::move(_queue.front());
    _queue.pop_front();
    if (queued.event.kind == Kind::Press && _frames > queued.frame + 1) continue;
    Apply(queued.event);
  }
}

void InputState::Apply(const InputEvent& event) {
  const Vec2 fraction = event.position / Screen().Size();
  const bool onScreen = glm::clamp(fraction, 0.f, 1.f) == fraction;
  if ((event.kind == Kind::Press && !onScreen) || (event.kind == Kind::Release && !_isDown)) return;

  if (event.kind != Kind::Key && event.kind != Kind::Text) _position = event.position;
  if (event.kind == Kind::Press) _wentDown = _isDown = true;
  if (event.kind == Kind::Release) {
    _wentUp = true;
    _isDown = false;
  }

  _claimed = false;
  Guarded([&] { Dispatched.Raise(event); });
  if (event.kind == Kind::Press) _pressOnUi = _claimed;
  if (event.kind == Kind::Key && !_claimed) _keys.push_back(event.text);
}

InputState& Input() { return SystemOfRun<InputState>(); }

std::string CanonicalKeyName(const std::string& name) {
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  return key == SDLK_UNKNOWN ? "" : SDL_GetKeyName(key);
}

}  // namespace kesto
