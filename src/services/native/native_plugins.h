// Calls into the application's Java part, by class and method name. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace kesto {

// An argument or a result; the first alternative stands for none.
using NativeValue = std::variant<std::monostate, bool, int64_t, std::string>;

// No such class, field or method, or the Java side threw.
struct NativeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class INativeObject {
 public:
  virtual ~INativeObject() = default;
  virtual NativeValue Call(std::string_view method, const NativeValue& argument = {}) = 0;
};

class INativePlugins {
 public:
  // The engine's class whose static field "currentActivity" holds the running activity.
  static constexpr std::string_view kPlayerClass = "com.kesto.engine.Player";

  virtual ~INativePlugins() = default;
  virtual std::unique_ptr<INativeObject> GetStatic(std::string_view className, std::string_view field) = 0;
  virtual std::unique_ptr<INativeObject> Construct(std::string_view className, INativeObject& argument) = 0;
};

// The full name of a class in the publisher's plug-in package, which is a setting of the build.
std::string PluginClassName(std::string_view shortName);
// A new object of the class, constructed on the running activity.
std::unique_ptr<INativeObject> ConstructPlugin(std::string_view className);

}  // namespace kesto
