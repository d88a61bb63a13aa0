// The twelve modules by kind, and the key by which settings, contexts and the log name each one.
#pragma once

#include <optional>
#include <string_view>

namespace kesto {

// In the order in which the installer binds the modules into the container.
enum class ModuleKind {
  ABTesting,
  GameState,
  Data,
  Advertisement,
  Analytics,
  Attribution,
  UI,
  GameEvent,
  GameMod,
  GameEconomics,
  MachineLearning,
  Consent,
};

constexpr std::string_view KeyOf(ModuleKind kind) {
  switch (kind) {
    case ModuleKind::ABTesting:
      return "ab-testing-module";
    case ModuleKind::GameState:
      return "game-state-module";
    case ModuleKind::Data:
      return "data-module";
    case ModuleKind::Advertisement:
      return "advertisement-module";
    case ModuleKind::Analytics:
      return "analytics-module";
    case ModuleKind::Attribution:
      return "attribution-module";
    case ModuleKind::UI:
      return "ui-module";
    case ModuleKind::GameEvent:
      return "game-event-module";
    case ModuleKind::GameMod:
      return "game-mod-module";
    case ModuleKind::GameEconomics:
      return "game-economics-module";
    case ModuleKind::MachineLearning:
      return "ml-module";
    case ModuleKind::Consent:
      return "consent-module";
  }
  return {};
}

// None for a key that names no module.
constexpr std::optional<ModuleKind> ModuleKindOf(std::string_view key) {
  for (int kind = 0; kind <= static_cast<int>(ModuleKind::Consent); ++kind) {
    if (KeyOf(static_cast<ModuleKind>(kind)) == key) return static_cast<ModuleKind>(kind);
  }
  return std::nullopt;
}

}  // namespace kesto
