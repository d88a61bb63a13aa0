#pragma once

#include <functional>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace kesto::debugpanel {

// What the root of a page may implement to be started by the tabs controller.
class ITabPage {
 public:
  virtual ~ITabPage() = default;

  // Called once, as a rule while the page is hidden and has not woken.
  virtual void Init() = 0;
  virtual void OnClosed() = 0;
};

class TabPage : public Behaviour, public ITabPage {
 public:
  void OnClosed() override { Log::Info("{} Closed", Object().name); }
};

// Makes a row, a card or a button as the last child of `parent`. The looks supply these.
template <class Element>
using ElementTemplate = std::function<Element&(SceneObject& parent)>;

}  // namespace kesto::debugpanel
