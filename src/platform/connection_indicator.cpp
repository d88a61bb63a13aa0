/*
 * Picks the icon once at start; if the bridge is not up yet, the swap is left to the event raised
 * after a login.
 */
#include "platform/connection_indicator.h"

#include "platform/kesto_platform.h"

namespace kesto {

void ConnectionIndicator::OnStart() {
  if (KestoPlatform::IsInitialized()) {
    ShowConnected();
    return;
  }
  indicator->sprite = disconnectionIcon;
  KestoPlatform::KestoPlatformInitialized->Add(this, &ConnectionIndicator::ShowConnected);
}

}  // namespace kesto
