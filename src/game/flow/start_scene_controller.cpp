/*
 * Waits for consent, then for the remote values, then loads the game scene; modules that have
 * already completed let all of it run within OnStart.
 */
#include "game/flow/start_scene_controller.h"

#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "core/modules/consent_module.h"
#include "engine/scene/scene_graph.h"
#include "game/flow/once_completed.h"
#include "game/flow/scenes.h"

namespace kesto::tow {

void StartSceneController::OnStart() {
  OnceCompleted(Sdk().ConsentManager(), {this, &StartSceneController::OnConsentCompleted});
}

void StartSceneController::OnConsentCompleted() {
  OnceCompleted(Sdk().ABTestingManager(), {this, &StartSceneController::OnABTestingCompleted});
}

// ABDataHolder reads the remote values only as it wakes, so an earlier load could leave it with
// defaults.
void StartSceneController::OnABTestingCompleted() { Scene().Load(kGameScene); }

}  // namespace kesto::tow
