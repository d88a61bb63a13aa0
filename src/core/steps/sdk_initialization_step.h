#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/base/listener_list.h"

namespace kesto {

class Fields;

// One node of the start-up graph. It runs its dependencies, does its own work when all have finished, and
// finishes in a later frame. This class has no work of its own; a kind of step overrides InternalStep.
class SDKInitializationStep : public Referable {
 public:
  std::string name;
  std::vector<SDKInitializationStep*> dependencies;

  // Raised once, on the main thread.
  ListenerList<> Initialized;
  bool IsInitialized() const { return _initialized; }

  // Only the first call has an effect. Main thread only.
  void Run();

  // What a kind of step reads from its entry in the graph's asset, beside "kind" and "dependencies".
  virtual void Describe(Fields& /*fields*/) {}

 protected:
  // The step's own work, on the main thread. It ends with FinalizeStep, now or later.
  virtual void InternalStep();
  // From any thread. The step finishes once, however often this is called.
  void FinalizeStep();

 private:
  void OnDependencyFinished();

  size_t _unfinishedDependencies = 0;
  bool _initRequested = false;
  std::atomic<bool> _initialized = false;
};

}  // namespace kesto
