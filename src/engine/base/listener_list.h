#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/ref.h"

namespace kesto {
namespace detail {

// The part of a listener that does not depend on its arguments.
struct ListenerBase {
  const void* object = nullptr;  // With `method`, the listener's identity.
  std::array<unsigned char, 2 * sizeof(void*)> method{};
  std::optional<std::weak_ptr<const void>> owner;
  std::shared_ptr<const void> function;

  bool IsAlive() const { return function && !(owner && owner->expired()); }
  bool operator==(const ListenerBase& other) const {
    return object == other.object && method == other.method;
  }
};

class ListenerListBase {
 public:
  // Whether no living listener is left.
  bool Empty() const;
  void Clear();

 protected:
  using Snapshot = std::shared_ptr<const std::vector<ListenerBase>>;

  void Append(const ListenerBase& listener);
  void RemoveLast(const ListenerBase& listener);
  Snapshot TakeSnapshot() const;

 private:
  mutable std::mutex _mutex;
  Snapshot _listeners;
};

}  // namespace detail

// A callback that can be compared, and so be unsubscribed:
//   {this, &Panel::OnCoins}    equal to any listener of the same object and method
//   {this, [this] { ... }}     equal only to its own copies
//   [] { ... }                 the same, with no owner
// A listener whose object is Referable falls silent when that object is destroyed.
template <class... Args>
class Listener : private detail::ListenerBase {
 public:
  Listener() = default;

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Listener(T* target, Method member)
      : Listener(target, [target, member](Args... args) { (target->*member)(args...); }) {
    object = target;
    std::memcpy(method.data(), &member, sizeof member);
  }

  template <class T, class F>
  requires(!std::is_member_function_pointer_v<F> && std::invocable<F&, Args...>)
      Listener(T* target, F callable)
      : Listener(std::move(callable)) {
    if constexpr (std::derived_from<T, Referable>) owner = target->Lifetime();
  }

  template <class F>
  requires(!std::same_as<F, Listener> && std::invocable<F&, Args...>) Listener(F callable) {
    if (Function wrapped(std::move(callable)); wrapped)
      function = std::make_shared<Function>(std::move(wrapped));
    object = function.get();
  }

  // False when empty or when the owner is gone; calling it then does nothing.
  explicit operator bool() const { return IsAlive(); }
  void operator()(Args... args) const { Call(*this, args...); }
  bool operator==(const Listener& other) const { return ListenerBase::operator==(other); }

 private:
  template <class...>
  friend class ListenerList;
  using Function = std::function<void(Args...)>;

  static void Call(const ListenerBase& listener, Args... args) {
    if (!listener.IsAlive()) return;
    const auto held = listener.function;  // The callback may overwrite the listener it was called through.
    (*static_cast<const Function*>(held.get()))(args...);
  }
};

// An event. Any thread may add, remove and raise. A raise calls a snapshot of the list in joining order
// on the raiser's thread; an exception from a listener ends the raise and reaches the raiser.
template <class... Args>
class ListenerList : public detail::ListenerListBase {
 public:
  using ListenerType = Listener<Args...>;

  // A listener added twice is called twice.
  void Add(const ListenerType& listener) { Append(listener); }
  template <class T, class F>
  void Add(T* target, F methodOrCallable) {
    Append(ListenerType(target, std::move(methodOrCallable)));
  }

  // Removes the last equal listener, if there is one.
  void Remove(const ListenerType& listener) { RemoveLast(listener); }
  template <class T, class Method>
  void Remove(T* target, Method method) {
    RemoveLast(ListenerType(target, method));
  }

  void Raise(Args... args) const {
    if (const Snapshot snapshot = TakeSnapshot()) {
      for (const auto& listener : *snapshot) ListenerType::Call(listener, args...);
    }
  }
};

}  // namespace kesto
