#include "game/panels/rate_us_controller.h"

#include "engine/runtime/device.h"
#include "engine/ui/controls/button.h"
#include "game/panels/tap_hold.h"

namespace kesto::tow {

void RateUsController::OnStart() {
  yesButton->Clicked.Add(this, &RateUsController::OpenStorePage);
  // The answer uncovers the won panel, whose buttons the answer's second quick tap must not reach.
  for (const auto& button : {yesButton, noButton}) {
    button->Clicked.Add(this, [this] {
      SetPanelActive(false);
      HoldTaps();
    });
  }
}

void RateUsController::OpenStorePage() const { ThisDevice().OpenUrl(googlePlayURL); }

}  // namespace kesto::tow
