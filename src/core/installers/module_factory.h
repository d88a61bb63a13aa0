#pragma once

#include <map>
#include <string_view>

#include "engine/base/run_local.h"

namespace kesto {

// Puts the context questions to the manager class of a module key. An unknown key answers false.
class ModuleFactory {
 public:
  template <class Manager>
  static void Register() {
    (*_modules)[Manager::ModuleKey] = {&Manager::IsValidContext, &Manager::IsCurrentContext};
  }

  static bool IsValidContext(std::string_view moduleKey, std::string_view contextKey);
  static bool IsCurrentContext(std::string_view moduleKey, std::string_view contextKey);

 private:
  struct Checks {
    bool (*isValid)(std::string_view);
    bool (*isCurrent)(std::string_view);
  };

  static inline RunLocal<std::map<std::string_view, Checks>> _modules;
};

}  // namespace kesto
