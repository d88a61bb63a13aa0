#pragma once

#include <string>
#include <typeinfo>

namespace kesto {

// The name of a class as its declaration spells it, without namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace kesto
