#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "game/framework/base_behaviour.h"

namespace kesto::tow {

class CustomizablePanel;

// A page dot, whose `dot` shows while its page does.
class DotController : public BaseBehaviour {
 public:
  Ref<SceneObject> dot;
};

// The two tab buttons.
class ButonPanel : public BaseBehaviour {
 public:
  std::array<Ref<ui::Button>, 2> buttons;

  void DisableButtons();
};

// The pages of the customization screen, and the controls around them.
class CustomizationUIManager : public BaseBehaviour {
 public:
  // How far to the side a page waits: fifteen of the screen's world units, of 100 canvas units each.
  static constexpr float kPageOffset = 1500;

  std::vector<Ref<DotController>> dots;
  Ref<ButonPanel> buttonPanel;
  // The template of a page.
  std::string panel;
  std::vector<Ref<CustomizablePanel>> panels;
  Ref<ui::Button> closeButton;
  ListenerList<> openRandom;

  void CreatePanels(int count);
  // With fewer than two pages there are no tabs and no dots.
  void SetUpTabs(const std::array<std::string, 2>& captions);
  // 0 slides the first page in, any other id the second.
  void ChangePanel(int id);

 private:
  void OnStart() override;
  void CloseAndRestart();
};

}  // namespace kesto::tow
