#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/steps/sdk_initialization_step.h"
#include "engine/base/type_name.h"
#include "engine/storage/json.h"

namespace kesto {

// Owns the run's initialisation steps, which an asset describes:
//   {"Main": {"dependencies": ["Firebase"]}, "Firebase": {"kind": "FirebaseSDKInitializationStep"}}
// A step without a kind only joins its dependencies. It is bound in Services().
class StepGraph {
 public:
  static constexpr char kRootName[] = "Main";

  // A kind goes by the name of its class.
  template <class Step>
  void RegisterKind() {
    _kinds[ShortTypeName(typeid(Step))] = [] { return std::make_unique<Step>(); };
  }

  // Throws a ConfigError for an unknown kind or step, a cycle, and a step that the root never runs.
  void Load(std::string_view asset);

  SDKInitializationStep* Root() const { return Find(kRootName); }
  // Null for an unknown name.
  SDKInitializationStep* Find(std::string_view name) const;

 private:
  friend void ReadJson(const JsonSource& source, StepGraph& graph);
  std::unique_ptr<SDKInitializationStep> Create(const JsonSource& entry) const;

  std::map<std::string, std::function<std::unique_ptr<SDKInitializationStep>()>> _kinds;
  std::map<std::string, std::unique_ptr<SDKInitializationStep>, std::less<>> _steps;
};

// In an asset, a step of the run's graph is written as its name.
void ReadJson(const JsonSource& source, SDKInitializationStep*& step);
void WriteJson(Json& target, SDKInitializationStep* step);

}  // namespace kesto
