// Puts the SDK together. Each topic has a file that binds its services, and adds its modules and its kinds
// of step. Their settings, and the graph of steps, are under assets/settings/.
#pragma once

#include <functional>
#include <vector>

#include "app/options.h"
#include "core/installers/kesto_game_installer.h"
#include "core/steps/step_graph.h"

namespace kesto {

// Registers KestoGameManager::kTemplate, which the program's first scene instantiates before all else.
void ComposeSdk(const Options& options);

struct SdkParts {
  StepGraph& steps;
  KestoGameInstaller modules;
  // What the host starts when it wakes, in order.
  std::vector<std::function<void()>> hostInitializers;
};

void ComposeCore(const Options& options, SdkParts& sdk);
void ComposePlatform(const Options& options, SdkParts& sdk);
void ComposePlayerModelling(SdkParts& sdk);
void ComposeAds(SdkParts& sdk);
void ComposeAnalytics(SdkParts& sdk);
void ComposeEconomy(SdkParts& sdk);
void ComposeEconomyAddOn(SdkParts& sdk);

}  // namespace kesto
