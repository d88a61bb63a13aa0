/*
 * Links each RunLocalBase into one list at construction, so that ResetAll can reach them all.
 */
#include "engine/base/run_local.h"

#include <utility>

namespace kesto::detail {
namespace {

// Set before any constructor runs, so statics can link themselves in whatever order they are
// built.
constinit RunLocalBase* first = nullptr;

}  // namespace

RunLocalBase::RunLocalBase() : _next(std::exchange(first, this)) {}

void RunLocalBase::ResetAll() {
  for (RunLocalBase* local = first; local; local = local->_next) local->Reset();
}

}  // namespace kesto::detail
