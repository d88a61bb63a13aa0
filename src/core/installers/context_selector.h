#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"

namespace kesto {

class Fields;

struct ModuleContextOption {
  std::string ModuleKey, ContextKey;

  void Describe(Fields& fields);
};

// Chooses each module's context when it wakes. A later option beats an earlier one, and a later list an
// earlier list. It outlives scene loads; a second one destroys its object.
class ContextSelector : public Behaviour {
 public:
  static inline Ref<ContextSelector> Instance;

  std::vector<ModuleContextOption> defaultOptions;   // Count when valid for the module.
  std::vector<ModuleContextOption> possibleOptions;  // Count when current on this device.
  std::vector<ModuleContextOption> debugOptions;     // Count when valid for the module.

  // Empty when no option counted.
  std::string GetContextForModule(std::string_view moduleKey) const;

  void Describe(Fields& fields);

 private:
  void OnWake() override;

  std::map<std::string, std::string, std::less<>> _contexts;
};

}  // namespace kesto
