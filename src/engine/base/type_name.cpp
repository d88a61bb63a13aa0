/*
 * Demangles a type's ABI name, then cuts the namespaces off for the short form.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace kesto {

std::string TypeName(std::type_index type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return demangled ? demangled.get() : type.name();
}

std::string ShortTypeName(std::type_index type) {
  const std::string name = TypeName(type);
  // Without a colon, npos + 1 wraps to 0 and keeps everything.
  return name.substr(name.find_last_of(':') + 1);
}

}  // namespace kesto
