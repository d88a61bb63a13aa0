#pragma once

#include "game/panels/ui_abstract.h"

namespace kesto::tow {

class DevModController;

// Shown when the truck holds a wrong load.
class FailPanel : public UIAbstract {
 public:
  // The first replays the level; the second skips it.
  Ref<ui::Button> button, retryButton;

 private:
  void OnStart() override;
  void ReplyClick();
  void SkipClick();
};

// Covers the level. Game time runs on behind it.
class PausePanel : public UIAbstract {
 public:
  Ref<ui::Button> continueButton, privacyButton;
  Ref<DevModController> devMod;

 private:
  void OnStart() override;
  void Continue();
  void OpenPrivacy();
};

}  // namespace kesto::tow
