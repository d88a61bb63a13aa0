/*
 * Reads and writes JSON through the Describe methods of small sample types, and checks the
 * messages for bad input, the size limits, and what becomes of damaged records and faulty assets.
 * The same Describe serves both directions, so the order of its calls is also the order of the
 * members written.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/runtime/device.h"
#include "engine/storage/assets.h"
#include "engine/storage/stored_record.h"
#include "support/log_guard.h"
#include "support/world.h"

namespace kesto {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Read from a name or a number and written as a number: "Lift" comes back as 1.
enum class Kind { Ramp, Lift };

// A member that is absent keeps the default given here, except kind, whose absence is an error.
// The check on width runs after the field has been read, so it judges the value from the text.
struct Slot {
  Kind kind = Kind::Ramp;
  float width = 0.1f;
  void Describe(Fields& fields) {
    fields.Required("kind", kind);
    fields("width", width);
    fields.Check(width > 0, "width", "must be positive");
  }
};

struct Deck {
  int size = 3;
  std::vector<Slot> slots;
  void Describe(Fields& fields) {
    fields("size", size);
    // Errors use the name in the text, so a fault in a slot is reported under "all[1]" and not
    // under "slots".
    fields("all", slots);
  }
};

TEST(Json, WritesMembersInDeclaredOrderAndReadsWhatIsThere) {
  const auto deck = FromJson<Deck>(R"({"all": [{"kind": "Lift"}, {"width": 2, "kind": 0}], "new": 1})");
  // The unknown "new" is ignored and the absent size stays 3. The float 0.1f is written in its
  // short form, not with the digits it gains as a double.
  EXPECT_EQ(ToJson(deck), R"({"size":3,"all":[{"kind":1,"width":0.1},{"kind":0,"width":2.0}]})");
}

TEST(Json, AnErrorNamesTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"size": 1.5})", "\"size\" must be a whole number"},
      {R"({"size": 3000000000})", "\"size\" is out of range"},
      {R"({"all": [{"kind": 0}, {}]})", "\"all[1].kind\" is missing"},
      {R"({"all": [{"kind": "Wing"}]})", "\"all[0].kind\" has the unknown value \"Wing\""},
      {R"({"all": [{"kind": 0, "width": 0}]})", "\"all[0].width\" must be positive"},
      {"[]", "must be an object"},
      {"{\n\"size\": }", "not valid JSON (line 2)"},
  };
  for (const auto& [text, message] : cases) {
    // The cases include 3000000000, which is a whole number but beyond an int's 2147483647, and a
    // path that counts elements from 0, so "all[1]" is the second slot.
    EXPECT_THAT([text = text] { FromJson<Deck>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

std::string Repeated(std::string_view part, size_t times) {
  std::string text;
  text.reserve(part.size() * times);
  while (times--) text += part;
  return text;
}

std::string Nested(size_t depth) { return Repeated("[", depth) + Repeated("]", depth); }
// Counted as CheckJsonSize counts: the list and its elements.
std::string ListOfValues(size_t values) { return "[0" + Repeated(",0", values - 2) + "]"; }
std::string ObjectOfMembers(size_t members) {
  std::string text = "{";
  // Each key is different, so no two members fall together: two of them give {"0":0,"1":0}.
  for (size_t i = 0; i < members; ++i) text += fmt::format("{}\"{}\":0", i ? "," : "", i);
  return text + "}";
}

TEST(Json, RefusesTextsBeyondTheLimitsBeforeBuildingThem) {
  // Most limits are tried at the last size allowed, with a null message, and at one beyond it. The
  // two quotes count towards the bytes, hence kMaxJsonBytes - 2 characters for a text that just
  // fits. Texts 300,000 levels deep must be turned down before anything recurses into them.
  const std::pair<std::string, const char*> cases[] = {
      {Nested(kMaxJsonDepth), nullptr},
      {Nested(kMaxJsonDepth + 1), "the text is nested deeper than 64 levels"},
      {"{\"a\":" + Nested(300'000) + "}", "the text is nested deeper than 64 levels"},
      {Repeated(R"({"a":)", 300'000), "the text is nested deeper than 64 levels"},
      {ListOfValues(kMaxJsonValues), nullptr},
      {ListOfValues(kMaxJsonValues + 1), "the text holds more than 1000000 values"},
      {ObjectOfMembers(kMaxJsonMembers), nullptr},
      {ObjectOfMembers(kMaxJsonMembers + 1), "the text holds more than 250000 members of objects"},
      {"\"" + std::string(kMaxJsonBytes - 2, 'x') + "\"", nullptr},
      {"\"" + std::string(kMaxJsonBytes - 1, 'x') + "\"", "the text is longer than 16 MiB"},
      // What stands in a text counts for nothing, quotes after a backslash included.
      {"\"" + Repeated(R"([{,:\")", 300'000) + "\"", nullptr},
  };
  for (const auto& [text, message] : cases) {
    // A failure prints the first 16 characters, as the text itself may be 16 MiB long.
    const std::string_view start = std::string_view(text).substr(0, 16);
    if (!message) {
      EXPECT_NO_THROW(FromJson<Json>(text)) << start;
    } else {
      EXPECT_THAT([&text = text] { FromJson<Json>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)))
          << start;
    }
  }
}

TEST(Json, ARepeatedMemberKeepsItsPlaceAndTakesItsLastValue) {
  for (const int members : {3, 100}) {
    std::string text = R"({"b":0)";
    // With the leading "b" this makes exactly the given number of members, and the second "b" must
    // not add another. Both a small and a larger object are tried.
    for (int i = 1; i < members; ++i) text += fmt::format(R"(,"m{}":{})", i, i);
    const Json value = FromJson<Json>(text + R"(,"b":9})");
    EXPECT_EQ(value.size(), members);
    EXPECT_EQ(value.begin().key(), "b");
    EXPECT_EQ(value["b"], 9);
  }
}

TEST(StoredRecord, ADamagedOneIsKeptAside) {
  const test::World world;
  Prefs().SetString("deck", "{\"size\":");
  test::AllowErrors("\"deck\" is damaged");
  // The text breaks off in the middle. The caller gets no record, and the raw text moves to a key
  // of its own where a later save of "deck" does not overwrite it.
  EXPECT_FALSE(LoadRecord<Deck>("deck"));
  EXPECT_EQ(Prefs().GetString("deck.corrupt"), "{\"size\":");
  EXPECT_TRUE(world.Logged("\"deck\" is damaged", LogType::Error));
}

TEST(Assets, AnOverlayWinsAndErrorsNameFileAndField) {
  test::World world({}, {.assetOverlay = "example"});
  EXPECT_EQ(ThisDevice().productName, "Kesto Example");
  EXPECT_THAT([] { LoadAsset<Deck>("no/such"); },
              ThrowsMessage<ConfigError>(HasSubstr("assets/no/such.json")));

  // The patch takes effect at the restart. Unlike the Deck above, which ignores "new", the device
  // settings refuse a member they do not know, so a misspelt name cannot pass for an absent one.
  world.Config().assetPatches["settings/device"] = R"({"modle": "x"})";
  EXPECT_THAT([&] { world.Restart(); },
              ThrowsMessage<ConfigError>(HasSubstr("settings/device.json: \"modle\" is not a known field")));
}

}  // namespace
}  // namespace kesto
