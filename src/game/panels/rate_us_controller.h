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
  bool IsPanelActive() const { return rateUsPanel->IsActive(); }
  // Both leave the panel as it is, for a control of the panel's own that does not answer it.
  void OpenStorePage() const;
  void Rate() const { OpenStorePage(); }

 private:
  void OnWake() override { SetPanelActive(false); }
  void OnStart() override;
};

}  // namespace kesto::tow
