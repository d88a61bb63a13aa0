#include "services/mediation/test_ad_steps.h"

#include "engine/input/input.h"
#include "engine/runtime/container.h"
#include "engine/scene/scene_graph.h"
#include "engine/script/script_player.h"
#include "engine/ui/hit_test.h"
#include "services/mediation/mediation_stand_in.h"
#include "services/mediation/test_ads.h"

namespace kesto {
namespace {

StepProgress WatchAd(const StepArguments&) {
  // The closure keeps its state between polls. Once the ad is completed and its button can be
  // tapped, it pushes one tap, then finishes only when the reference to the ad has become empty.
  return [ad = Ref<FullScreenTestAd>(), tapped = false]() mutable {
    if (tapped) return !ad;
    ad = Scene().Find<FullScreenTestAd>();
    const auto point = ad && ad->IsCompleted() ? ui::TapPointOf(*ad->closeButton) : std::nullopt;
    if (!point) return false;
    Input().Push({.kind = InputEvent::Kind::Press, .position = *point});
    Input().Push({.kind = InputEvent::Kind::Release, .position = *point});
    tapped = true;
    return false;
  };
}

StepProgress WatchAdIfShown(const StepArguments& arguments) {
  return Scene().Find<FullScreenTestAd>() ? WatchAd(arguments) : StepProgress();
}

StepProgress SetNetwork(const StepArguments& arguments) {
  auto& network = Service<MediationStandIn>();
  const std::string& mode = arguments.Text(0);
  if (mode == "expire") {
    network.ExpireLoadedAds();
  } else if (mode == "fill" || mode == "no-fill" || mode == "fail-to-play") {
    // Both flags are set each time, so "fill" also undoes an earlier "no-fill" or "fail-to-play".
    network.settings.fills = mode != "no-fill";
    network.settings.failsToPlay = mode == "fail-to-play";
  } else {
    throw StepFailure("the mode must be fill, no-fill, fail-to-play or expire");
  }
  return {};
}

}  // namespace

void AddTestAdSteps(ScriptPlayer& player) {
  player.AddStep("watch-ad", {"", WatchAd});
  player.AddStep("watch-ad-if-shown", {"", WatchAdIfShown});
  player.AddStep("ad-network", {"t", SetNetwork});
}

}  // namespace kesto
