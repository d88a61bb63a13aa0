#pragma once

#include <string>
#include <typeindex>

namespace kesto {

// The name of a class as its declaration spells it: with its namespaces, and without.
std::string TypeName(std::type_index type);
std::string ShortTypeName(std::type_index type);

}  // namespace kesto
