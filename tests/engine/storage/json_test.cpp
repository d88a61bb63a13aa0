#include <gmock/gmock.h>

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

enum class Kind { Ramp, Lift };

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
    fields("all", slots);
  }
};

TEST(Json, WritesMembersInDeclaredOrderAndReadsWhatIsThere) {
  const auto deck = FromJson<Deck>(R"({"all": [{"kind": "Lift"}, {"width": 2, "kind": 0}], "new": 1})");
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
    EXPECT_THAT([text = text] { FromJson<Deck>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

TEST(StoredRecord, ADamagedOneIsKeptAside) {
  const test::World world;
  Prefs().SetString("deck", "{\"size\":");
  test::AllowErrors("\"deck\" is damaged");
  EXPECT_FALSE(LoadRecord<Deck>("deck"));
  EXPECT_EQ(Prefs().GetString("deck.corrupt"), "{\"size\":");
  EXPECT_TRUE(world.Logged("\"deck\" is damaged", LogType::Error));
}

TEST(Assets, AnOverlayWinsAndErrorsNameFileAndField) {
  test::World world({}, {.assetOverlay = "example"});
  EXPECT_EQ(ThisDevice().productName, "Kesto Example");
  EXPECT_THAT([] { LoadAsset<Deck>("no/such"); },
              ThrowsMessage<ConfigError>(HasSubstr("assets/no/such.json")));

  world.Config().assetPatches["settings/device"] = R"({"modle": "x"})";
  EXPECT_THAT([&] { world.Restart(); },
              ThrowsMessage<ConfigError>(HasSubstr("settings/device.json: \"modle\" is not a known field")));
}

}  // namespace
}  // namespace kesto
