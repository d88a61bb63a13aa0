#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace kesto {

struct EventParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

// An analytics event that is a name and typed parameters, in order.
struct NamedEvent {
  std::string eventId;
  // Empty for an event without parameters.
  std::vector<EventParameter> parameters;
};

}  // namespace kesto
