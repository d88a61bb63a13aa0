#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

namespace kesto {

// Dependency injection: one shared instance per type. Any thread may resolve.
class Container {
 public:
  Container();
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

  // Changes with every binding made or removed, and is never the same for two containers or two states
  // of one.
  uint64_t Version() const { return _version; }

 private:
  struct Binding {
    std::type_index type;
    std::shared_ptr<void> instance;
  };

  void Put(std::type_index type, std::shared_ptr<void> instance);
  void Erase(std::type_index type);
  std::shared_ptr<void> Find(std::type_index type) const;
  void* Require(std::type_index type) const;

  void Changed();

  mutable std::mutex _mutex;
  std::vector<Binding> _bindings;
  std::atomic<uint64_t> _version;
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
  // Asked for many times a frame, so the answer is kept while the bindings stay as they were.
  static uint64_t version = 0;
  static T* system = nullptr;
  Container& services = Services();
  if (services.Version() == version) return *system;
  const auto bound = services.TryResolve<T>();
  system = bound ? bound.get() : &services.Bind(std::make_shared<T>());
  version = services.Version();
  return *system;
}

}  // namespace kesto
