#pragma once

#include <string_view>

#include "engine/base/text.h"

namespace kesto {

// A Module whose context may also be given as a number. Any number is valid; only 0, Base, is current.
template <class BaseModule>
class WithNumberedContexts : public BaseModule {
 public:
  static bool IsValidContext(std::string_view contextKey) {
    return BaseModule::IsValidContext(contextKey) || ParseInt(contextKey).has_value();
  }
  static bool IsCurrentContext(std::string_view contextKey) {
    return BaseModule::IsCurrentContext(contextKey) || ParseInt(contextKey) == 0;
  }
};

}  // namespace kesto
