#pragma once

#include <string>

#include "game/panels/ui_abstract.h"

namespace kesto::tow {

// Asks for a rating, and stays up until it is answered.
class RateUsController : public Behaviour {
 public:
  Ref<SceneObject> rateUsPanel;
  Ref<ui::Button> yesButton, noButton;
  // The game's store page.
  std::string googlePlayURL;

  void SetPanelActive(bool isActive) { rateUsPanel->SetActive(isActive); }
  // Leaves the panel as it is.
  void OpenStorePage() const;

 private:
  void OnWake() override { SetPanelActive(false); }
  void OnStart() override;
};

}  // namespace kesto::tow
