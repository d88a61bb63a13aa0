// What the twelve modules have in common: their interface, and the life cycle behind it.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules/module_contexts.h"
#include "core/modules/module_keys.h"
#include "engine/base/enum_names.h"
#include "engine/base/listener_list.h"

namespace kesto {

class SDKInitializationStep;

// What game, UI and ad-provider events carry: texts in a layout that is fixed per event.
using EventData = std::vector<std::string>;

// Base of every module's settings interface.
class ModuleSettings {
 public:
  virtual ~ModuleSettings() = default;

  // The step that the module waits for. The run's step graph owns it.
  SDKInitializationStep* ModuleInitializationStep = nullptr;
};

// The host owns the modules for the whole run and calls them on the main thread.
class IModule : public Referable {
 public:
  // Raised once. A listener already sees IsInitCompleted.
  ListenerList<> InitCompleted;

  virtual bool IsInitRequested() const = 0;
  virtual bool IsInitCompleted() const = 0;
  virtual void Dispose() {}
  // These three are called only once the SDK has started.
  virtual void Update(float /*deltaTime*/) {}
  virtual void OnAppPause(bool /*pause*/) {}
  virtual void OnAppQuit() {}
  virtual SDKInitializationStep* GetInitializationStep() const = 0;
};

template <class T>
class IConfigurable {
 public:
  using SettingsInterface = T;

  virtual ~IConfigurable() = default;
  virtual void Initialize(std::shared_ptr<T> settings) = 0;
  virtual T& GetSettings() const = 0;
};

namespace detail {
void SubscribeToStep(SDKInitializationStep* step, const Listener<>& listener);
[[noreturn]] void ThrowWrongSettings();
[[noreturn]] void ThrowNotInitialized();
}  // namespace detail

// The life cycle of a manager class. The manager overrides OnInitialize, and from there either calls
// Complete or calls WaitForStep and is completed by OnModulesLoaded. Its key is its interface's.
template <class Interface, class SettingsClass, class Contexts = BaseContext>
class Module : public Interface {
 public:
  using InterfaceType = Interface;
  using SupportedContextKeys = Contexts;
  // What an installer serves unless its asset says otherwise. A manager may declare another.
  static constexpr Contexts kDefaultContext{};

  static bool IsValidContext(std::string_view contextKey) {
    return ParseEnum<Contexts>(contextKey).has_value();
  }
  static bool IsCurrentContext(std::string_view contextKey) {
    const auto context = ParseEnum<Contexts>(contextKey);
    return context && IsCurrent(*context);
  }

  void Initialize(std::shared_ptr<typename Interface::SettingsInterface> settings) final {
    auto own = std::dynamic_pointer_cast<SettingsClass>(std::move(settings));
    if (!own) detail::ThrowWrongSettings();
    _settings = std::move(own);
    _initRequested = true;
    OnInitialize();
  }
  typename Interface::SettingsInterface& GetSettings() const final { return Settings(); }
  bool IsInitRequested() const override { return _initRequested; }
  bool IsInitCompleted() const override { return _initCompleted; }
  SDKInitializationStep* GetInitializationStep() const final { return Settings().ModuleInitializationStep; }

 protected:
  virtual void OnInitialize() = 0;
  // The module's step has finished.
  virtual void OnModulesLoaded() { Complete(); }

  void WaitForStep() { detail::SubscribeToStep(GetInitializationStep(), {this, &Module::OnModulesLoaded}); }
  void Complete() {
    _initCompleted = true;
    this->InitCompleted.Raise();
  }
  SettingsClass& Settings() const {
    if (!_settings) detail::ThrowNotInitialized();
    return *_settings;
  }

 private:
  std::shared_ptr<SettingsClass> _settings;
  std::atomic<bool> _initRequested = false, _initCompleted = false;
};

}  // namespace kesto
