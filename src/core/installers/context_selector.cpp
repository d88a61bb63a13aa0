/*
 * Settles one context per module key on waking, from three option lists, and afterwards answers
 * look-ups from the resulting map. ModuleFactory judges each option, so the managers must be
 * registered before this wakes; an option for an unknown key is skipped.
 */
#include "core/installers/context_selector.h"

#include "core/installers/module_factory.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/json.h"

namespace kesto {

void ModuleContextOption::Describe(Fields& fields) {
  fields.Required("moduleKey", ModuleKey);
  fields.Required("contextKey", ContextKey);
}

void ContextSelector::Describe(Fields& fields) {
  fields("defaultOptions", defaultOptions);
  fields("possibleOptions", possibleOptions);
  fields("debugOptions", debugOptions);
}

std::string ContextSelector::GetContextForModule(std::string_view moduleKey) const {
  const auto found = _contexts.find(moduleKey);
  return found == _contexts.end() ? "" : found->second;
}

void ContextSelector::OnWake() {
  if (!KeepFirstInstance(Instance, *this)) return;
  Object().KeepAcrossScenes();

  const auto select = [this](const std::vector<ModuleContextOption>& options, auto counts) {
    for (const auto& [module, context] : options) {
      // Assignment overwrites, which makes the later option win. An option that does not count
      // leaves the earlier choice standing.
      if (counts(module, context)) _contexts[module] = context;
    }
  };
  select(defaultOptions, ModuleFactory::IsValidContext);
  select(possibleOptions, ModuleFactory::IsCurrentContext);
  select(debugOptions, ModuleFactory::IsValidContext);
}

}  // namespace kesto
