#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace kesto {

// Base of everything a Ref can point to, and of everything that owns listeners, routines or tweens.
class Referable {
 public:
  Referable() = default;
  // A copy is a new object: what referred to the original does not refer to it.
  Referable(const Referable&) {}
  Referable& operator=(const Referable&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  virtual ~Referable() = default;

  // Expires when the object is destroyed.
  std::weak_ptr<const void> Lifetime() const { return _life; }

 protected:
  // Empties every Ref ahead of the destructor, for objects whose memory outlives them.
  void EndLifetime() { _life.reset(); }

 private:
  std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyRef();

// A pointer that does not own its target and reads as empty once the target is destroyed.
// Following an empty Ref throws, which the frame logs and survives.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target)
      : _target(target), _life(target ? target->Lifetime() : std::weak_ptr<const void>()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return _life.expired() ? nullptr : _target; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowEmptyRef();
    return target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  std::weak_ptr<const void> _life;
};

}  // namespace kesto
