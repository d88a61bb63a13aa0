#pragma once

#include <optional>
#include <string>
#include <variant>

namespace kesto {

// A purchase.
struct GABusinessEvent {
  std::string Currency;
  int Amount = 0;  // In hundredths of the currency's unit.
  std::string ItemType, ItemId, CartType;
};

// Anything else worth counting. The id is a path with colons between its parts.
struct GADesignEvent {
  std::string EventName;
  std::optional<float> Value;
};

enum class GAProgressionStatus { Start, Complete, Fail };

struct GAProgressionEvent {
  GAProgressionStatus ProgStatus = GAProgressionStatus::Start;
  std::string Progression01;
  std::optional<int> Score;
};

enum class GAResourceFlowType { Source, Sink };

// In-game currency earned or spent.
struct GAResourceEvent {
  GAResourceFlowType FlowType = GAResourceFlowType::Source;
  std::string Currency;
  int Amount = 0;
  std::string ItemType, ItemId;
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
