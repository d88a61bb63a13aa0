/*
 * Demangles a runtime type name and keeps what follows the last colon: kesto::StepGraph gives
 * StepGraph.
 */
#include "core/util/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace kesto {

std::string ShortTypeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free as the deleter.
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Without a colon, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.find_last_of(':') + 1);
}

}  // namespace kesto
