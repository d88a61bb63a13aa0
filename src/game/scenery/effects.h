// Small behaviours that decorate a level and its panels.
#pragma once

#include <vector>

#include "engine/base/listener_list.h"
#include "engine/base/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/sprite.h"

namespace kesto {
class ParticleSystem;
namespace ui {
class Label;
}
}  // namespace kesto

namespace kesto::tow {

// A slot's hint arrow, which bobs from the moment it is first shown.
class ArrowController : public Behaviour {
 private:
  void OnStart() override;
};

// Shows one of its pictures in the image beside it, and shakes whenever it appears.
class EmojiController : public Behaviour {
 public:
  std::vector<ui::Sprite> sprites;

 private:
  void OnStart() override;
  void OnEnable() override;
};

class FXController : public Behaviour {
 public:
  std::vector<Ref<ParticleSystem>> confetti;

  void PlayConfetti();
};

// The caption of a special level. Moves are not counted, so the event leaves the text as it is.
class SpecialLevelCanvas : public Behaviour {
 public:
  Ref<ui::Label> moveCountText;
  ListenerList<> CallbackSetCountText;

  void CallEvent() { CallbackSetCountText.Raise(); }

 private:
  void OnEnable() override { CallbackSetCountText.Add(this, &SpecialLevelCanvas::SetCountText); }
  void OnDisable() override { CallbackSetCountText.Remove(this, &SpecialLevelCanvas::SetCountText); }
  void SetCountText() {}
};

}  // namespace kesto::tow
