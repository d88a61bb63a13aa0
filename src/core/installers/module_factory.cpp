/*
 * Answers by finding the module key and calling the check its manager registered; the key is
 * tested first, so an unknown one never reaches a call.
 */
#include "core/installers/module_factory.h"

namespace kesto {

bool ModuleFactory::IsValidContext(std::string_view moduleKey, std::string_view contextKey) {
  const auto module = _modules->find(moduleKey);
  return module != _modules->end() && module->second.isValid(contextKey);
}

bool ModuleFactory::IsCurrentContext(std::string_view moduleKey, std::string_view contextKey) {
  const auto module = _modules->find(moduleKey);
  return module != _modules->end() && module->second.isCurrent(contextKey);
}

}  // namespace kesto
