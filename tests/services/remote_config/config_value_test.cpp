/*
 * Builds JSON objects exactly at and one past each size limit and checks that the parser accepts
 * the first and refuses the second.
 */
#include "services/remote_config/config_value.h"

#include <gmock/gmock.h>

#include "engine/storage/json.h"

namespace kesto {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Counted as CheckJsonSize counts: the object and its members' values.
std::string ObjectOfValues(size_t values) {
  // The object counts as one value, so 3 gives two members: {"0":0,"1":0}.
  std::string text = "{";
  for (size_t i = 0; i + 1 < values; ++i) text += fmt::format("{}\"{}\":0", i ? "," : "", i);
  return text + "}";
}

// The text around the filling takes 8 bytes, so `bytes` must be at least 8 or the subtraction
// wraps round.
std::string ObjectOfBytes(size_t bytes) { return "{\"s\":\"" + std::string(bytes - 8, 'x') + "\"}"; }

TEST(ConfigValues, AreRefusedWholeBeyondTheirLimits) {
  const std::pair<std::string, const char*> cases[] = {
      {ObjectOfValues(kMaxConfigValues), nullptr},
      {ObjectOfValues(kMaxConfigValues + 1), "the text holds more than 50000 values"},
      {ObjectOfBytes(kMaxConfigBytes), nullptr},
      {ObjectOfBytes(kMaxConfigBytes + 1), "the text is longer than 4 MiB"},
  };
  // A null message marks a text that must be accepted.
  for (const auto& [text, message] : cases) {
    if (!message) {
      EXPECT_EQ(ParseConfigValues(text).size(), text.starts_with("{\"s\"") ? 1 : kMaxConfigValues - 1);
    } else {
      EXPECT_THAT([&text = text] { ParseConfigValues(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
  }
}

}  // namespace
}  // namespace kesto
