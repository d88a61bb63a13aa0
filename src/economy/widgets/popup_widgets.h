#pragma once

#include <string>

#include "core/modules/module.h"
#include "engine/ui/label.h"

namespace kesto {

class KestoContentItem;

// A page filled from a UI popup item. Each of its parts is optional.
class UIPopup final : public Behaviour {
 public:
  Ref<ui::Image> popupImage;
  Ref<ui::Label> titleText, messageText, confirmationButtonText;

  void Show(const KestoContentItem& item);
};

// Names a popup for a button. Like the UI module, it opens none by name.
class UIPopupOpener final : public Behaviour {
 public:
  std::string popupName;

  void OpenPopup() {}
};

// Hears OnRateUsButtonClicked and leaves it at that: when to ask for a rating is the game's decision.
class UIRateUsButton final : public Behaviour {
 private:
  void OnStart() override;
  void OnRateUsButtonClicked(const EventData&) {}
};

class UIRateUsPopup final : public Behaviour {
 public:
  // Opens the application's store page.
  void OnRateUsAccepted();
  void OnRateUsRejected() {}
};

// These two bring a popup's parts to their full size when it starts.
class UIRateUsPopupAnimations final : public Behaviour {
 public:
  Ref<ui::Rect> iconTransform, yesButtonTransform, noButtonTransform;

 private:
  void OnStart() override;
};

class UIRateUsFeeedbackPopupAnimations final : public Behaviour {
 public:
  Ref<ui::Rect> iconTransform, okButtonTransform;

 private:
  void OnStart() override;
};

}  // namespace kesto
