/*
 * Holds an on or off state, and lets a group switch the others off when one goes on. Clicks and
 * both setters end in Set, which does nothing when the state stays the same; this also ends the
 * calls between members of a group.
 */
#include "engine/ui/controls/toggle.h"

namespace kesto::ui {

void Toggle::SetLooks(SceneObject* whenOn, SceneObject* whenOff) {
  _whenOn = whenOn;
  _whenOff = whenOff;
  ShowState();
}

void Toggle::JoinGroup(ToggleGroup& group) {
  if (_group == &group) return;
  if (_group) std::erase(_group->_toggles, this);
  _group = group;
  group._toggles.emplace_back(this);
  if (_on) SwitchOthersOff(true);
}

void Toggle::Activate() {
  if (!_on || !_group || _group->allowSwitchOff) SetOn(!_on);
}

void Toggle::Set(bool on, bool notify) {
  if (on == _on) return;
  _on = on;
  ShowState();
  // The others go off before this toggle's own event, so its listeners find them already off.
  if (on) SwitchOthersOff(notify);
  if (notify) ValueChanged.Raise(on);
}

void Toggle::SwitchOthersOff(bool notify) {
  if (!_group) return;
  // Toggles returns a copy, so a listener that makes a toggle join or leave doesn't disturb this
  // loop.
  for (const auto& other : _group->Toggles()) {
    if (other && other != this) other->Set(false, notify);
  }
}

void Toggle::ShowState() {
  if (_whenOn) _whenOn->SetActive(_on);
  if (_whenOff) _whenOff->SetActive(!_on);
}

void Toggle::Restyle(Placement& placement) {
  Control::Restyle(placement);
  if (label && labelColors) label->SetColor(_on ? labelColors->first : labelColors->second);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  auto living = _toggles;
  std::erase_if(living, [](const Ref<Toggle>& toggle) { return !toggle; });
  return living;
}

}  // namespace kesto::ui
