/*
 * Initializes the Facebook SDK, or only activates the app when that is done already, and stops
 * game time while the game is hidden.
 */
#include "game/flow/analytics_manager.h"

#include "engine/base/log.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/container.h"
#include "services/facebook/facebook.h"

namespace kesto::tow::FBAndGA {

void AnalyticsManager::FBInitialize() {
  auto& facebook = Service<IFacebook>();
  if (facebook.IsInitialized()) return facebook.ActivateApp();
  facebook.Init({this, &AnalyticsManager::InitCallback}, {this, &AnalyticsManager::OnHideGame});
}

void AnalyticsManager::InitCallback() {
  auto& facebook = Service<IFacebook>();
  // Checked again, since this callback does not itself say that Init succeeded.
  if (!facebook.IsInitialized()) return Log::Info("Failed to Initialize the Facebook SDK");
  facebook.ActivateApp();
}

// Showing the game sets the scale to 1, whatever it was before.
void AnalyticsManager::OnHideGame(bool isGameShown) { Time().timeScale = isGameShown ? 1 : 0; }

}  // namespace kesto::tow::FBAndGA
