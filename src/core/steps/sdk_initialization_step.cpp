/*
 * Runs the start-up graph from a step down to its dependencies and back up. Run starts the
 * unfinished dependencies and counts them, each one's Initialized event lowers the count, and the
 * last one starts the step's own work. FinalizeStep then raises the step's event on the main
 * thread, which moves its dependants on in the same way.
 */
#include "core/steps/sdk_initialization_step.h"

#include <algorithm>

#include <unistd.h>

#include "core/host/sdk.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"

namespace kesto {

void SDKInitializationStep::Run() {
  // A step shared by several dependants is run by each of them; the exchange lets only the first
  // call through.
  if (std::exchange(_initRequested, true)) return;
  Log::Info("[INITIALIZER] {} started initialization at {}.", name, gettid());

  // Also true for an empty list, so a step without dependencies starts its work here.
  if (std::ranges::all_of(dependencies, &SDKInitializationStep::IsInitialized)) {
    Log::Info("[INITIALIZER] {} already initialized", name);
    return InternalStep();
  }
  for (SDKInitializationStep* dependency : dependencies) {
    if (dependency->IsInitialized()) continue;
    ++_unfinishedDependencies;
    // Subscribing afterwards is safe, since a step never finishes within Run.
    dependency->Run();
    dependency->Initialized.Add(this, &SDKInitializationStep::OnDependencyFinished);
  }
}

void SDKInitializationStep::OnDependencyFinished() {
  Log::Info("[INITIALIZER] {} {} afterInit", gettid(), name);
  // A failure here must not keep the dependency's other dependants waiting.
  if (--_unfinishedDependencies == 0) Guarded([this] { InternalStep(); });
}

void SDKInitializationStep::InternalStep() {
  Log::Info("[INITIALIZER] {} {} internal step", gettid(), name);
  FinalizeStep();
}

void SDKInitializationStep::FinalizeStep() {
  Log::Info("[INITIALIZER] {} {} finalizing step", gettid(), name);
  Sdk().RunFromMainThread([this] {
    // The flag is set before the event is raised, so listeners already find IsInitialized true.
    if (_initialized.exchange(true)) return;
    Log::Info("[INITIALIZER] {} finalized initialization.", name);
    Initialized.Raise();
  });
}

}  // namespace kesto
