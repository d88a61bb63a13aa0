/*
 * Keeps listeners in a vector that is not changed once shared: Append and RemoveLast build a new
 * one and swap it in under the mutex. A raise therefore walks its snapshot without holding the
 * lock, and a listener may add or remove others meanwhile.
 */
#include "engine/base/listener_list.h"

#include <algorithm>
#include <utility>

namespace kesto::detail {

bool ListenerListBase::Empty() const {
  const Snapshot snapshot = TakeSnapshot();
  return !snapshot || std::ranges::none_of(*snapshot, &ListenerBase::IsAlive);
}

// In each change the old list outlives the lock: releasing a listener may run code that uses this list.

void ListenerListBase::Clear() {
  Snapshot old;
  const std::lock_guard lock(_mutex);
  old.swap(_listeners);
}

void ListenerListBase::Append(const ListenerBase& listener) {
  Snapshot old;
  const std::lock_guard lock(_mutex);
  std::vector<ListenerBase> changed;
  // Adding is also when listeners whose owner has died are dropped.
  if (_listeners) std::ranges::copy_if(*_listeners, std::back_inserter(changed), &ListenerBase::IsAlive);
  changed.push_back(listener);
  old = std::exchange(_listeners, std::make_shared<std::vector<ListenerBase>>(std::move(changed)));
}

void ListenerListBase::RemoveLast(const ListenerBase& listener) {
  Snapshot old;
  const std::lock_guard lock(_mutex);
  if (!_listeners) return;
  const auto last = std::find(_listeners->rbegin(), _listeners->rend(), listener);
  if (last == _listeners->rend()) return;
  // `last.base()` points one past the match, so these two copies skip just that element: removing
  // B from A B A B leaves A B A.
  std::vector<ListenerBase> changed(_listeners->begin(), std::prev(last.base()));
  changed.insert(changed.end(), last.base(), _listeners->end());
  old = std::exchange(_listeners, std::make_shared<std::vector<ListenerBase>>(std::move(changed)));
}

ListenerListBase::Snapshot ListenerListBase::TakeSnapshot() const {
  const std::lock_guard lock(_mutex);
  return _listeners;
}

}  // namespace kesto::detail
