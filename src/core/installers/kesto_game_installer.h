#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/installers/module_factory.h"
#include "core/modules/module_keys.h"
#include "engine/runtime/container.h"
#include "engine/storage/assets.h"

namespace kesto {

// Knows the modules of a game, and binds each one and its settings in the container.
class KestoGameInstaller {
 public:
  // Adds the module of a SettingsInstaller, with the asset that the installer is read from.
  template <class Installer>
  void Add(std::string settingsAsset) {
    using Manager = typename Installer::ManagerType;
    constexpr std::optional<ModuleKind> kind = ModuleKindOf(Manager::ModuleKey);
    static_assert(kind, "The manager's key names none of the twelve modules");
    ModuleFactory::Register<Manager>();
    _modules.push_back(
        {*kind, [] { Services().Bind<typename Manager::InterfaceType>(std::make_shared<Manager>()); }});
    _settings.push_back([asset = std::move(settingsAsset)] { LoadAsset<Installer>(asset).BindSettings(); });
  }

  // Binds the modules in their fixed order, whatever the order they were added in, and then their settings.
  // Needs a context selector that has woken, and the step graph.
  void BindModules() const;

 private:
  struct ModuleBinding {
    ModuleKind kind;
    std::function<void()> bind;
  };

  std::vector<ModuleBinding> _modules;
  std::vector<std::function<void()>> _settings;
};

}  // namespace kesto
