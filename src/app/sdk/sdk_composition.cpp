/*
 * Gathers the SDK's parts topic by topic and registers the template that builds the host object
 * from them. The Compose functions fill one SdkParts in turn, and BuildHost later reads a copy of
 * it whenever the template is instantiated.
 */
#include "app/sdk/sdk_composition.h"

#include "core/host/kesto_game_manager.h"
#include "core/installers/context_selector.h"
#include "debugpanel/debug_panel.h"
#include "engine/scene/scene_graph.h"
#include "platform/kesto_platform_behaviour.h"

namespace kesto {
namespace {

// Wakes between the selector, whose contexts it needs, and the host, which needs its bindings.
class ModuleBinder : public Behaviour {
 public:
  explicit ModuleBinder(KestoGameInstaller installer) : _installer(std::move(installer)) {}

 private:
  void OnWake() override {
    // A scene may instantiate the template again while a host is alive, and the modules must not
    // be bound a second time.
    if (!KestoGameManager::Instance) _installer.BindModules();
  }

  KestoGameInstaller _installer;
};

void BuildHost(SceneObject& object, const SdkParts& sdk) {
  // The order of the components matters: selector, binder, host.
  LoadAsset("settings/contexts", object.Add<ContextSelector>());
  object.Add<ModuleBinder>(sdk.modules);
  auto& host = object.Add<KestoGameManager>();
  LoadAsset("settings/global_config", host.KestoGlobalConfig());
  host.mainThreadQueue = object.Add<KestoPlatformBehaviour>();
  host.rootStep = sdk.steps.Root();
  host.initializers = sdk.hostInitializers;
}

}  // namespace

void ComposeSdk(const Options& options) {
  // SdkParts only refers to the graph. The container keeps it alive, so the copy in the template's
  // lambda stays valid after this function returns.
  SdkParts sdk{.steps = Services().Bind(std::make_shared<StepGraph>())};
  ComposeCore(options, sdk);
  ComposePlatform(options, sdk);
  ComposePlayerModelling(sdk);
  ComposeAds(sdk);
  ComposeAnalytics(sdk);
  ComposeEconomy(sdk);
  debugpanel::RegisterTemplates();
  ComposeEconomyAddOn(sdk);
  // Has to follow the Compose functions, which register the kinds of step.
  sdk.steps.Load("settings/steps");
  Scene().RegisterTemplate(KestoGameManager::kTemplate,
                           [sdk](SceneObject& object) { BuildHost(object, sdk); });
}

}  // namespace kesto
