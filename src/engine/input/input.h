#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/listener_list.h"
#include "engine/base/math.h"

union SDL_Event;

namespace kesto {

struct InputEvent {
  enum class Kind { Press, Move, Release, Wheel, Key, Text };
  Kind kind = Kind::Move;
  Vec2 position{0};          // Of a pointer or wheel event, in screen pixels.
  float notches = 0;         // Of the wheel; positive scrolls towards the top.
  std::string text;          // A key's SDL name, or typed UTF-8.
  bool isSecondTap = false;  // A press that makes a double tap of the one before.
};

// The player's input as of this frame. The mouse and the first finger are one pointer, whose positions are
// screen pixels from the top left. Main thread only.
class InputState : public Referable {
 public:
  InputState();

  bool PointerWentDown() const { return _wentDown; }
  bool PointerIsDown() const { return _isDown; }
  bool PointerWentUp() const { return _wentUp; }
  // In the frame of a press, where the press was.
  Vec2 PointerPosition() const { return _position; }

  // Whether the latest press landed on the UI. Settled at the press, so it holds even if the control
  // has closed its screen since.
  bool PressBeganOnUi() const { return _pressOnUi; }
  // The pointer went down in this frame, and on nothing of the UI.
  bool WorldPressed() const { return _wentDown && !_pressOnUi; }

  // By SDL name ("Q", "Space", "Escape"). False for keys that a text field took.
  bool KeyWentDown(std::string_view name) const;

  // Queues an event for the next interface phase. The window and scripts both come through here. A frame
  // takes one press; one that no frame has taken by the frame after the one it came in is dropped.
  void Push(InputEvent event);

  // Raised for each event in the interface phase. The UI listens, and claims what was meant for it.
  ListenerList<const InputEvent&> Dispatched;
  void ClaimEvent() { _claimed = true; }

 private:
  void OnWindowEvent(const SDL_Event& event);
  void BeginFrame();
  void Apply(const InputEvent& event);

  struct Queued {
    InputEvent event;
    int64_t frame;  // The interface phase that first sees it.
  };

  std::deque<Queued> _queue;
  int64_t _frames = 0;
  std::vector<std::string> _keys;
  Vec2 _position{0};
  bool _wentDown = false, _isDown = false, _wentUp = false, _pressOnUi = false, _claimed = false;
};

// The running application's input.
InputState& Input();

// SDL's spelling of a key's name ("escape" gives "Escape"); empty when there is no such key.
std::string CanonicalKeyName(const std::string& name);

}  // namespace kesto
