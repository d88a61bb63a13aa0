/*
 * Throws the error that following an empty Ref ends in.
 */
#include "engine/base/ref.h"

#include <stdexcept>

namespace kesto {

void ThrowEmptyRef() { throw std::logic_error("An object was used that is missing or has been destroyed"); }

}  // namespace kesto
