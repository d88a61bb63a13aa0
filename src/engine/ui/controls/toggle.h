#pragma once

#include <vector>

#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"

namespace kesto::ui {

class ToggleGroup;

class Toggle final : public Placeable<Toggle, Control> {
 public:
  // Raised for every change, by the player or by SetOn.
  ListenerList<bool> ValueChanged;
  Ref<Label> label;
  // The label's colours while it is on and while it is off.
  std::optional<std::pair<Color, Color>> labelColors;

  bool IsOn() const { return _on; }
  void SetOn(bool on) { Set(on, true); }
  void SetOnWithoutNotify(bool on) { Set(on, false); }
  // The objects that are active while it is on and while it is off. Either may be null.
  void SetLooks(SceneObject* whenOn, SceneObject* whenOff);
  void JoinGroup(ToggleGroup& group);
  void Restyle(Placement& placement) override;

  Toggle& OnChanged(const Listener<bool>& listener) {
    ValueChanged.Add(listener);
    return *this;
  }

 private:
  void Activate() override;
  void Set(bool on, bool notify);
  void SwitchOthersOff(bool notify);
  void ShowState();

  bool _on = false;
  Ref<SceneObject> _whenOn, _whenOff;
  Ref<ToggleGroup> _group;
};

// Keeps at most one of its toggles on. The one that goes off is told first.
class ToggleGroup final : public Behaviour {
 public:
  // Whether a click on the toggle that is on turns it off.
  bool allowSwitchOff = false;

  // In the order they joined.
  std::vector<Ref<Toggle>> Toggles() const;

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace kesto::ui
