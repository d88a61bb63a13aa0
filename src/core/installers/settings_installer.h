#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/installers/context_selector.h"
#include "core/steps/step_graph.h"
#include "engine/runtime/container.h"
#include "engine/storage/json.h"

namespace kesto {

class IContextAwareSettings {
 public:
  virtual ~IContextAwareSettings() = default;
  virtual const std::vector<std::string>& GetContextKeys() const = 0;
};

// A module's settings asset: "contextKeys", "moduleInitializationStep", and beside them whatever the
// settings class reads in a Describe of its own.
template <class SettingsClass, class Manager>
class SettingsInstaller : public IContextAwareSettings {
 public:
  using ManagerType = Manager;

  std::shared_ptr<SettingsClass> Settings = std::make_shared<SettingsClass>();
  std::vector<std::string> ContextKeys{std::string(EnumName(Manager::kDefaultContext))};

  const std::vector<std::string>& GetContextKeys() const override { return ContextKeys; }

  // Binds the settings, in place of earlier ones, when they serve the context chosen for the module.
  void BindSettings() const {
    const std::string context = ContextSelector::Instance->GetContextForModule(Manager::ModuleKey);
    if (std::ranges::find(ContextKeys, context) == ContextKeys.end()) return;
    Services().Bind<typename Manager::SettingsInterface>(Settings);
  }

  void Describe(Fields& fields) {
    fields("contextKeys", ContextKeys);
    fields("moduleInitializationStep", Settings->ModuleInitializationStep);
    if constexpr (Record<SettingsClass>) Settings->Describe(fields);
  }
};

}  // namespace kesto
