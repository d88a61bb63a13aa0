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

void StartSceneController::OnABTestingCompleted() {
  // A new player would otherwise see the title only behind the popup. A returning one is not kept waiting.
  constexpr float kTitleSeconds = 1;
  if (Scene().Find<INewConsentPopUp>(Search::IncludeInactive)) {
    CallAfter(*this, kTitleSeconds, [] { Scene().Load(kGameScene); });
  } else {
    Scene().Load(kGameScene);
  }
}

}  // namespace kesto::tow
