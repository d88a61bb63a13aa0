/*
 * Fills a popup from its content item, opens the store page for a rating and resets the scale of
 * popup parts at start.
 */
#include "economy/widgets/popup_widgets.h"

#include "core/content/details.h"
#include "core/content/kesto_content_item.h"
#include "core/host/sdk.h"
#include "core/modules/ui_module.h"
#include "economy/screens/screen_parts.h"
#include "engine/runtime/device.h"

namespace kesto {

void UIPopup::Show(const KestoContentItem& item) {
  if (popupImage) ShowItemIcon(*popupImage, &item);
  // An item without this detail leaves the texts as they were, which on a reused popup means those
  // of the item before.
  if (const auto* texts = item.GetDetail<UIPopupDetail>()) {
    SetTextIfPresent(titleText, texts->Title);
    SetTextIfPresent(messageText, texts->Message);
    SetTextIfPresent(confirmationButtonText, texts->ConfirmationButtonText);
  }
  // Activated last, so the popup appears with its content already in place.
  Object().SetActive(true);
}

void UIRateUsButton::OnStart() {
  Sdk().UIManager().SubscribeUIEvent(UIEventType::OnRateUsButtonClicked,
                                     {this, &UIRateUsButton::OnRateUsButtonClicked});
}

void UIRateUsPopup::OnRateUsAccepted() {
  // The market scheme is Android's, and it finds the store page by application id.
  ThisDevice().OpenUrl("market://details?id=" + ThisDevice().applicationId);
}

void UIRateUsPopupAnimations::OnStart() {
  for (const auto& part : {iconTransform, yesButtonTransform, noButtonTransform}) ResetScale(*part);
}

void UIRateUsFeeedbackPopupAnimations::OnStart() {
  for (const auto& part : {iconTransform, okButtonTransform}) ResetScale(*part);
}

}  // namespace kesto
