#pragma once

#include <optional>
#include <string>
#include <variant>

namespace kesto {

// A purchase.
struct GABusinessEvent {
  std::string currency;
  int amount = 0;  // In hundredths of the currency's unit.
  std::string itemType, itemId, cartType;
};

// Anything else worth counting. The id is a path with colons between its parts.
struct GADesignEvent {
  std::string eventName;
  std::optional<float> value;
};

enum class GAProgressionStatus { Start, Complete, Fail };

struct GAProgressionEvent {
  GAProgressionStatus progStatus = GAProgressionStatus::Start;
  std::string progression01;
  std::optional<int> score;
};

enum class GAResourceFlowType { Source, Sink };

// In-game currency earned or spent.
struct GAResourceEvent {
  GAResourceFlowType flowType = GAResourceFlowType::Source;
  std::string currency;
  int amount = 0;
  std::string itemType, itemId;
};

using GAEvent = std::variant<GABusinessEvent, GADesignEvent, GAProgressionEvent, GAResourceEvent>;

// GameAnalytics. Any thread may call it.
class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;
  virtual void SetBuildAllPlatforms(const std::string& build) = 0;
  virtual void Initialize() = 0;
  virtual void SetCustomId(const std::string& userId) = 0;
  virtual void AddEvent(const GAEvent& event) = 0;
};

}  // namespace kesto
