/*
 * Turns the JSON entries of a service's journal into one-line texts that tests can compare: Calls
 * reads and filters the entries, and Summary flattens each one's members in order.
 */
#include "analytics/analytics_world.h"

#include <nlohmann/json.hpp>

namespace kesto::test {
namespace {

// A dumped string would keep its quotation marks, so texts are taken out bare.
std::string Text(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// A long 3 named level becomes level=long:3, a text hard named mode becomes mode=hard.
std::string TypedParameter(const Json& parameter) {
  const std::string type = Text(parameter["type"]);
  return Text(parameter["name"]) + "=" + (type == "text" ? "" : type + ":") + Text(parameter["value"]);
}

}  // namespace

std::string Summary(const Json& call) {
  std::vector<std::string> words;
  for (const auto& [member, value] : call.items()) {
    // An event is known by its own name.
    if (member == "time" || (member == "call" && Text(value).starts_with("Log"))) continue;
    if (value.is_array()) {
      for (const Json& parameter : value) words.push_back(TypedParameter(parameter));
    } else if (value.is_object()) {
      for (const auto& [key, text] : value.items()) words.push_back(key + "=" + Text(text));
    } else {
      words.push_back(Text(value));
    }
  }
  return Join(words, " ");
}

std::vector<std::string> AnalyticsWorld::Calls(const std::string& service,
                                               std::optional<int64_t> time) const {
  std::vector<std::string> calls;
  for (const Json& call : ReadJournal(DataDir(), service)) {
    // The time has to match exactly; without one, every entry is kept.
    if (!time || call["time"] == *time) calls.push_back(Summary(call));
  }
  return calls;
}

}  // namespace kesto::test
