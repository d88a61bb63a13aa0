/*
 * Keeps the bindings in a list, newest last, under one mutex. Each change also gives the container
 * a new version, by which a caller that keeps a resolved pointer can tell that it must ask again.
 */
#include "engine/runtime/container.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/type_name.h"

namespace kesto {
namespace {

std::atomic<uint64_t> lastVersion = 0;

}  // namespace

Container::Container() { Changed(); }

// The counter is shared by all containers and the first number handed out is 1, so a cached
// version of 0 matches none.
void Container::Changed() { _version = ++lastVersion; }

// Instances are released outside the lock, because a destructor may resolve something.

void Container::Clear() {
  for (;;) {
    // Declared before the lock, so it is destroyed after the unlocking. Looping until the list is
    // empty also removes what a destructor binds meanwhile.
    std::shared_ptr<void> released;
    const std::lock_guard lock(_mutex);
    if (_bindings.empty()) return;
    released = std::move(_bindings.back().instance);
    _bindings.pop_back();
    Changed();
  }
}

void Container::Put(std::type_index type, std::shared_ptr<void> instance) {
  const std::shared_ptr<void> replaced = Find(type);
  const std::lock_guard lock(_mutex);
  std::erase_if(_bindings, [&](const Binding& binding) { return binding.type == type; });
  _bindings.push_back({type, std::move(instance)});
  Changed();
}

void Container::Erase(std::type_index type) {
  const std::shared_ptr<void> erased = Find(type);
  if (!erased) return;
  const std::lock_guard lock(_mutex);
  // Owners are compared, not addresses, because one instance can have a different address under
  // each interface.
  std::erase_if(_bindings, [&](const Binding& binding) {
    return !binding.instance.owner_before(erased) && !erased.owner_before(binding.instance);
  });
  Changed();
}

std::shared_ptr<void> Container::Find(std::type_index type) const {
  const std::lock_guard lock(_mutex);
  const auto found = std::ranges::find(_bindings, type, &Binding::type);
  return found == _bindings.end() ? nullptr : found->instance;
}

void* Container::Require(std::type_index type) const {
  // The temporary shared pointer ends here, so the result is valid only while the instance stays
  // bound or is held elsewhere.
  void* instance = Find(type).get();
  if (!instance) throw ConfigError("Nothing is bound for " + TypeName(type));
  return instance;
}

}  // namespace kesto
