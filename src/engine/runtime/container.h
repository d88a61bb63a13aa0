#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

namespace kesto {

// Dependency injection: one shared instance per type. Any thread may resolve.
class Container {
 public:
  ~Container() { Clear(); }

  // Binds the instance as its own type and as each of `Interfaces`, replacing earlier bindings of them.
  template <class... Interfaces, class T>
  T& Bind(std::shared_ptr<T> instance) {
    Put(typeid(T), instance);
    (Put(typeid(Interfaces), std::shared_ptr<Interfaces>(instance)), ...);
    return *instance;
  }
  // Removes the binding of T and every other binding of the same instance.
  template <class T>
  void Unbind() {
    Erase(typeid(T));
  }

  // Empty when T is not bound.
  template <class T>
  std::shared_ptr<T> TryResolve() const {
    return std::static_pointer_cast<T>(Find(typeid(T)));
  }
  // Throws a ConfigError that names T when it is not bound.
  template <class T>
  T& Resolve() const {
    return *static_cast<T*>(Require(typeid(T)));
  }

  // Releases the instances, last bound first.
  void Clear();

 private:
  struct Binding {
    std::type_index type;
    std::shared_ptr<void> instance;
  };

  void Put(std::type_index type, std::shared_ptr<void> instance);
  void Erase(std::type_index type);
  std::shared_ptr<void> Find(std::type_index type) const;
  void* Require(std::type_index type) const;

  mutable std::mutex _mutex;
  std::vector<Binding> _bindings;
};

// The running application's container: outside services, modules, settings and engine systems.
Container& Services();

template <class T>
T& Service() {
  return Services().Resolve<T>();
}

// The run's one T, created at first use. For the engine's own systems; main thread only.
template <class T>
T& SystemOfRun() {
  if (const auto system = Services().TryResolve<T>()) return *system;
  return Services().Bind(std::make_shared<T>());
}

}  // namespace kesto
