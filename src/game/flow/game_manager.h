#pragma once

#include <vector>

#include "game/puzzle/level_flow.h"

namespace kesto::tow {

// One attempt: it shows the stored level, and loads the scene again once that is won or lost.
class GameManager : public LevelFlow {
 public:
  std::vector<Ref<SceneObject>> levels;
  Ref<SceneObject> rotateButton;

  bool SpecialLevel() const override { return false; }
  float TweenDuration() const override { return 0.4f; }
  void RotateButtonActive() override { rotateButton->SetActive(true); }
  Routine LevelCompleted() override;
  void LevelFailed() override;

 private:
  void OnStart() override;
};

}  // namespace kesto::tow
