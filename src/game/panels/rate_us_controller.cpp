#include "game/panels/rate_us_controller.h"

#include "engine/runtime/device.h"
#include "engine/ui/controls/button.h"

namespace kesto::tow {

void RateUsController::OnStart() {
  yesButton->Clicked.Add(this, &RateUsController::OpenStorePage);
  for (const auto& button : {yesButton, noButton})
    button->Clicked.Add(this, [this] { SetPanelActive(false); });
}

void RateUsController::OpenStorePage() const { ThisDevice().OpenUrl(googlePlayURL); }

}  // namespace kesto::tow
