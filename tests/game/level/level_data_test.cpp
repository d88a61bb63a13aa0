/*
 * Checks that a level which cannot be played is refused as it is read, with an error naming the
 * file and the field, and that a level is read only when its group is activated. Each case lays a
 * small JSON patch over the same shipping level, whose remaining fields stay as they are, so the
 * complaint can be traced to the patch. The patches belong to the world's setup, so the world has
 * to exist before the level is loaded.
 */
#include "game/level/level_data.h"

#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/storage/assets.h"
#include "support/log_guard.h"
#include "support/puzzle_world.h"

namespace kesto::tow {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two columns, a ramp in the first, and targets on the ramp and under it.
constexpr char kLevel[] = "levels/02";

TEST(LevelData, RefusesWhatCannotBePlayedNamingFileAndField) {
  // Each pair holds a patch and a piece of the expected message. Where a piece opens with a
  // field's name and its closing quote, it pins down the field as well as the reason. The field
  // named need not be the one patched: setting only the special flag makes the colours in
  // upperTargets unknown, because the flag decides which colours are allowed.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"lower": ["Fixed", "Fixed", "Fixed"]})", "lower\" must begin with the back bridge"},
      {R"({"lower": ["Bridge", "Fixed"]})", "lower\" must have two to four"},
      {R"({"lower": ["Bridge", "Fixed", "Ramp"]})", "lower\" may hold only"},
      {R"({"lower": ["Bridge", "Fixed", "Elevator"]})", "upper\" must have None where"},
      {R"({"lower": ["Bridge", "Fixed", "Lift"]})", "lower[2]\" has the unknown value"},
      {R"({"upper": ["None", "Ramp"]})", "upper\" must be as long"},
      {R"({"upper": ["None", "Ramp", "Ramp"]})", "upper\" must not have one ramp right behind"},
      {R"({"lowerTargets": ["", "Green"]})", "lowerTargets\" must have one entry"},
      {R"({"upperTargets": null})", "upperTargets\" must have one entry"},
      {R"({"lowerTargets": ["Pink", "", ""]})", "lowerTargets\" has a target where"},
      {R"({"lowerTargets": ["", "Mauve", ""]})", "lowerTargets\" has the unknown colour"},
      {R"({"lowerTargets": ["", "Any", ""]})", "must not mix Any"},
      {R"({"lowerTargets": ["", "", ""], "upperTargets": ["", "", ""]})", "must name a target"},
      {R"({"upperTargets": ["", "", "Pink"]})", "no rotate button"},
      {R"({"bag": ["Pink"]})", "bag\" must hold a car for every target"},
      {R"({"bag": ["Pink", "Special"]})", "bag\" has the unknown colour"},
      {R"({"wrecks": ["Lower 1"]})", "wrecks\" must name"},
      {R"({"wrecks": ["Lower 7"]})", "wrecks\" must name"},
      {R"({"special": true})", "upperTargets\" has the unknown colour"},
  };
  for (const auto& [patch, complaint] : cases) {
    // A new world for every case, so that no earlier patch is still in effect.
    test::World world({}, {.assetPatches = {{kLevel, patch}}});
    EXPECT_THAT([] { LoadAsset<LevelData>(kLevel); },
                ThrowsMessage<ConfigError>(AllOf(HasSubstr("levels/02.json"), HasSubstr(complaint))))
        << patch;
  }
}

TEST(LevelGroup, IsReadOnlyOnceActivatedAndABadOneEndsTheRun) {
  test::AllowErrors("\"bag\" must hold a car for every target");
  test::World world({}, {.assetPatches = {{kLevel, R"({"bag": []})"}}});
  const auto groups = AddLevelGroups(Scene().Create("Levels"), CampaignLevels());
  // The patched level is in the list by now, but its group is inactive, so the step passes without
  // reading it and the exit status stays 0.
  world.Step();
  EXPECT_EQ(App().ExitStatus(), 0);
  // Index 1 is the campaign's second level, the patched one. Activating its group reads the file,
  // and the refusal ends the run with status 2.
  groups[1]->SetActive(true);
  EXPECT_EQ(App().ExitStatus(), 2);
}

}  // namespace
}  // namespace kesto::tow
