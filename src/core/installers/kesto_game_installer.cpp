/*
 * Binds the managers in order of kind, then the settings.
 */
#include "core/installers/kesto_game_installer.h"

#include <algorithm>

namespace kesto {

void KestoGameInstaller::BindModules() const {
  std::vector<const ModuleBinding*> modules;
  for (const ModuleBinding& module : _modules) modules.push_back(&module);
  // Sorts pointers, so _modules keeps its own order; stable, so equal kinds stay as added.
  std::ranges::stable_sort(modules, {}, &ModuleBinding::kind);
  for (const ModuleBinding* module : modules) module->bind();
  for (const auto& bind : _settings) bind();
}

}  // namespace kesto
