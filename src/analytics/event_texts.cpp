/*
 * Implements the checked reads of an event's array: typed reads go through operator[], which
 * checks the length, and then through Expect, which turns a failed parse into MalformedEvent. The
 * pair methods never throw for an odd count.
 */
#include "analytics/event_texts.h"

#include "engine/base/text.h"

namespace kesto {
namespace {

template <class T>
T Expect(const std::optional<T>& value, size_t index, std::string_view kind) {
  if (!value) throw MalformedEvent(fmt::format("text {} is not {}", index, kind));
  return *value;
}

}  // namespace

void EventTexts::RequireLength(size_t length) const {
  if (_texts.size() < length) {
    throw MalformedEvent(fmt::format("it has {} of at least {} texts", _texts.size(), length));
  }
}

const std::string& EventTexts::operator[](size_t index) const {
  RequireLength(index + 1);
  return _texts[index];
}

int EventTexts::Int(size_t index) const { return Expect(ParseInt((*this)[index]), index, "an integer"); }

double EventTexts::Number(size_t index) const {
  return Expect(ParseDouble((*this)[index]), index, "a number");
}

double EventTexts::NumberOr(size_t index, double fallback) const {
  return ParseDouble((*this)[index]).value_or(fallback);
}

bool EventTexts::Flag(size_t index) const {
  const std::string& text = (*this)[index];
  return !text.empty() && Expect(ParseBool(text), index, "a flag");
}

TextPairs EventTexts::PairsFrom(size_t first) const {
  TextPairs pairs;
  // Testing i + 1 leaves out a last name without a value: from index 1, four texts give one pair
  // and five give two.
  for (size_t i = first; i + 1 < _texts.size(); i += 2) pairs.emplace_back(_texts[i], _texts[i + 1]);
  return pairs;
}

bool EventTexts::EndsInLoneName(size_t first) const {
  // The size test comes first because the subtraction is unsigned: 0 - 1 would wrap to a huge odd
  // number and report a lone name.
  return _texts.size() > first && (_texts.size() - first) % 2 == 1;
}

bool EventTexts::AppendUniquePairs(size_t first, TextMap& map) const {
  for (const auto& [name, value] : PairsFrom(first)) {
    // Stops at the first name already present, leaving the pairs added before it in the map.
    if (map.contains(name)) return false;
    map[name] = value;
  }
  return !EndsInLoneName(first);
}

void LogBrokenPairs(std::string_view adaptorTag) {
  Log::Error("{} Received eventData is not constructed properly.", adaptorTag);
}

}  // namespace kesto
