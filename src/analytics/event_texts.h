#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/modules/module.h"
#include "engine/base/log.h"
#include "services/backend/ordered_map.h"

namespace kesto {

// An event's array is too short, or a text in it is not what its layout says.
struct MalformedEvent : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using TextPairs = std::vector<std::pair<std::string, std::string>>;
using TextMap = OrderedMap<std::string>;

// A checked view of an event's array, which must outlive it. Every read throws MalformedEvent rather than
// going past the end or making a value up.
class EventTexts {
 public:
  EventTexts(const EventData& texts) : _texts(texts) {}

  void RequireLength(size_t length) const;
  const std::string& operator[](size_t index) const;
  int Int(size_t index) const;
  double Number(size_t index) const;
  // The fallback stands in for a text that is no number, not for a missing one.
  double NumberOr(size_t index, double fallback) const;
  // An empty text reads as false.
  bool Flag(size_t index) const;

  // The custom parameters follow the fixed texts as name, value, name, value.
  // Gives the complete pairs from `first` on, repeated names included.
  TextPairs PairsFrom(size_t first) const;
  bool EndsInLoneName(size_t first) const;
  // Appends the pairs to a map. False when the last name has no value, or when a name is already there.
  [[nodiscard]] bool AppendUniquePairs(size_t first, TextMap& map) const;

 private:
  const EventData& _texts;
};

// Runs a handler of the named event. If it finds the event malformed, logs an error and goes on.
template <class F>
void DropIfMalformed(std::string_view event, F&& handler) {
  try {
    handler();
  } catch (const MalformedEvent& problem) {
    Log::Error("[ANALYTICS] Dropped {}: {}", event, problem.what());
  }
}

// What an adaptor logs when the custom parameters do not pair up.
void LogBrokenPairs(std::string_view adaptorTag);

}  // namespace kesto
