#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/options.h"
#include "core/host/sdk.h"
#include "support/world.h"

namespace kesto::test {

struct SdkSetup {
  // Asset name to JSON merge patch: {{"settings/global_config", R"({"analyticsEnabled": false})"}}.
  std::map<std::string, std::string> assetPatches;
  // The JSON object that the remote-configuration stand-ins serve.
  std::string remoteValues;
  bool offline = false;
  Options options;
  // Binds the services, and loads the first scene. By default the SDK alone, in an otherwise empty scene.
  std::function<void(const Options&)> compose;
  // Called when the modules are bound and not yet initialised.
  std::function<void()> beforeStart;
};

// A run of the whole SDK with its real assets. At first the modules are initialised and the steps under way.
class SdkWorld : public World {
 public:
  explicit SdkWorld(SdkSetup setup = {}) : SdkWorld(std::make_shared<SdkSetup>(std::move(setup))) {}

  // Each taps `answer` if the consent popup comes up, and throws when it waits in vain.
  // Until the consent and remote-configuration modules have completed, as a game's start scene waits.
  void RunUntilPlayable(const std::string& answer = "Accept");
  // Until the SDK has started, which it never does offline.
  void RunUntilStarted(const std::string& answer = "Accept");

  // Of the next restart. For its asset patches, change Config().
  SdkSetup& Setup() { return *_setup; }

 private:
  explicit SdkWorld(std::shared_ptr<SdkSetup> setup);
  void Await(const std::function<bool()>& condition);

  std::shared_ptr<SdkSetup> _setup;
};

}  // namespace kesto::test
