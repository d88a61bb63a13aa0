#pragma once

#include "core/modules/consent_module.h"
#include "engine/scene/behaviour.h"

namespace kesto {

namespace ui {
class Label;
}

// The popup that asks for consent at start-up. Its template hides it after either answer.
class NewConsentPopUp final : public Behaviour, public INewConsentPopUp {
 public:
  Ref<ui::Label> description, yesButtonText, noButtonText;

  // Only stores the answer; the consent module's waiting routine applies it.
  void OnYesButtonClick();
  void OnNoButtonClick();
  void SetButtonTexts(const std::string& yesText, const std::string& noText,
                      const std::string& descriptionText) override;
};

}  // namespace kesto
