#include "core/installers/kesto_game_installer.h"

#include <algorithm>
#include <array>

namespace kesto {
namespace {

constexpr std::array<std::string_view, 12> kBindingOrder = {
    "ab-testing-module", "game-state-module",     "data-module", "advertisement-module",
    "analytics-module",  "attribution-module",    "ui-module",   "game-event-module",
    "game-mod-module",   "game-economics-module", "ml-module",   "consent-module"};

// A key outside the list comes after every listed one.
ptrdiff_t Rank(std::string_view moduleKey) {
  return std::ranges::find(kBindingOrder, moduleKey) - kBindingOrder.begin();
}

}  // namespace

void KestoGameInstaller::BindModules() const {
  std::vector<const ModuleBinding*> modules;
  for (const ModuleBinding& module : _modules) modules.push_back(&module);
  std::ranges::stable_sort(modules, {}, [](const ModuleBinding* module) { return Rank(module->moduleKey); });
  for (const ModuleBinding* module : modules) module->bind();
  for (const auto& bind : _settings) bind();
}

}  // namespace kesto
