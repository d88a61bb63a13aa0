#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/installers/module_factory.h"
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
    ModuleFactory::Register<Manager>();
    _bindings.push_back([asset = std::move(settingsAsset)] {
      Services().Bind<typename Manager::InterfaceType>(std::make_shared<Manager>());
      LoadAsset<Installer>(asset).BindSettings();
    });
  }

  // Needs a context selector that has woken, and the step graph.
  void BindModules() const {
    for (const auto& bind : _bindings) bind();
  }

 private:
  std::vector<std::function<void()>> _bindings;
};

}  // namespace kesto
