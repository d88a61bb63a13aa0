#pragma once

#include <string>

#include "game/panels/ui_abstract.h"

namespace kesto::tow {

class GameManager;

// What is on screen while a level is played.
class GamePanel : public UIAbstract {
 public:
  Ref<ui::Label> levelText;
  Ref<ui::Button> pauseButton, replyButton, skipButton;
  // For the creative build only: its tools, and the one of them that hides and shows the load plan.
  Ref<SceneObject> devModCanvas;
  Ref<ui::Button> previewButton;

  // Shows the object tagged "RotateButton", which is hidden for a level with nothing to turn.
  static void RotateButtonActive() { rotateButton->SetActive(true); }
  void SetLevelText(std::string level);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void Pause();
  void TogglePreview();

  static inline Ref<SceneObject> rotateButton;
  Ref<GameManager> _gameManager;
  Ref<SceneObject> puzzleCanvas;
};

}  // namespace kesto::tow
