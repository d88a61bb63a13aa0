#pragma once

#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace kesto::tow::DataAssets {

struct Environment {
  std::string name;
  std::string env;  // The scenery's template.
  Vec3 position{0}, rotation{0};

  void Describe(Fields& fields) {
    fields("name", name);
    fields.Required("env", env);
    fields("position", position);
    fields("rotation", rotation);
  }
};

// The environment catalogue, assets/catalogues/environments.json.
struct EnvironmentObject {
  // The run's one catalogue, loaded at first use.
  static EnvironmentObject& Get();

  // The entry last looked up, or null.
  const Environment* CurrentEnvironment = nullptr;
  // By the stored "EnvID".
  std::vector<Environment> allEnvironment;

  void Describe(Fields& fields) {
    fields("allEnvironment", allEnvironment);
    fields.Check(!allEnvironment.empty(), "allEnvironment", "must not be empty");
  }
};

}  // namespace kesto::tow::DataAssets
