#include "core/modules/module.h"

#include <stdexcept>

namespace kesto::detail {

void ThrowWrongSettings() { throw std::invalid_argument("A module was given another module's settings"); }

void ThrowNotInitialized() { throw std::logic_error("A module was used before its Initialize"); }

}  // namespace kesto::detail
