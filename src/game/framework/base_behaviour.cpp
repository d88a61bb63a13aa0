/*
 * Switches an object on or off: the flag changes first, then listeners hear, and the subclass hook
 * runs last.
 */
#include "game/framework/base_behaviour.h"

namespace kesto::tow {

void BaseBehaviour::Active() {
  if (_isActivated) return;
  _isActivated = true;
  Activated.Raise(true);
  Object().SetActive(true);
  OnActive();
}

void BaseBehaviour::Passive() {
  _isActivated = false;
  Activated.Raise(false);
  Object().SetActive(false);
  OnPassive();
}

}  // namespace kesto::tow
