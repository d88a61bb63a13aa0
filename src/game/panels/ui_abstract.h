#pragma once

#include "engine/scene/scene_object.h"

namespace kesto::ui {
class Button;
class Image;
class Label;
class Slider;
}  // namespace kesto::ui

namespace kesto::tow {

// A panel, which is shown by activating its object.
class UIAbstract : public Behaviour {
 public:
  virtual void SetActive(bool isActive) { Object().SetActive(isActive); }

 protected:
  UIAbstract() = default;
};

}  // namespace kesto::tow
