#pragma once

#include "core/steps/step_graph.h"

namespace kesto {

// The ad module's step. It has no work of its own, but tells the adapter which step starts its service.
class AdManagerInitializationStep final : public SDKInitializationStep {
 public:
  SDKInitializationStep* ProviderInitStep = nullptr;

  void Describe(Fields& fields) override { fields.Required("providerInitStep", ProviderInitStep); }
};

}  // namespace kesto
