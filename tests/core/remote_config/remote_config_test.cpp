/*
 * Starts the SDK against a scripted remote config service and checks which value wins for a key:
 * the served one, the last activated one, an override or the declared default. Most tests build a
 * setup with Serving, run it in an SdkWorld and then read five keys, one of each type, through the
 * manager as one line of text. That line is compared with kDefaults or kRemote, so a single check
 * covers the five types. The world has to be run before the manager is asked, and a setup changed
 * later counts from the next restart. The last tests need no world and convert config values and
 * variants directly.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/remote_config/ab_testing_adapters.h"
#include "core/remote_config/ab_testing_manager.h"
#include "engine/base/errors.h"
#include "engine/storage/files.h"
#include "support/log_guard.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr char kSettings[] = "settings/modules/ab_testing";
// Each value differs from its default in Serving, so a mix-up of the two sources shows. The long
// is above 4294967296, so a path that narrowed it to 32 bits would print another number.
constexpr char kServed[] = R"({"b": "yes", "i": 20, "f": 2.5, "s": "remote", "l": 5000000000})";

IABTestingManager& Remote() { return Sdk().ABTestingManager(); }

// One more key of each type, named by its initial.
test::SdkSetup Serving(std::string remoteValues, const std::string& adapter = "Firebase") {
  // The adapter name is pasted into the JSON as it is and must need no escaping. Four keys go into
  // the plain lists, but "l" goes into a list whose name begins with "default"; the test of the
  // fetched keys relies on that difference.
  return {.assetPatches = {{kSettings, R"({"adapter": ")" + adapter + R"(",
      "boolVariants": [{"key": "b", "default": false}], "intVariants": [{"key": "i", "default": 1}],
      "floatVariants": [{"key": "f", "default": 0.5}], "stringVariants": [{"key": "s", "default": "own"}],
      "defaultLongVariants": [{"key": "l", "default": 2}]})"}},
          .remoteValues = std::move(remoteValues)};
}

// The string is printed without quotes, so an empty one leaves two spaces in a row, as in "true 5
// 2.5  2".
std::string AllFive() {
  return fmt::format("{} {} {} {} {}", Remote().GetBool("b"), Remote().GetInt("i"), Remote().GetFloat("f"),
                     Remote().GetString("s"), Remote().GetLong("l"));
}
constexpr char kDefaults[] = "false 1 0.5 own 2", kRemote[] = "true 20 2.5 remote 5000000000";

TEST(RemoteConfig, EitherAdapterAnswersTheServedValues) {
  for (const char* adapter : {"Firebase", "RemoteSettings"}) {
    test::SdkWorld world(Serving(kServed, adapter));
    world.RunUntilPlayable();
    EXPECT_EQ(AllFive(), kRemote) << adapter;
  }
}

TEST(RemoteConfig, TheDefaultsStandWhenTheServiceIsOffOrFails) {
  // The served values stay in place in all three cases. If a failed fetch or activation still let
  // them through, the line would equal kRemote.
  const std::pair<std::string, std::string> obstacles[] = {
      {"settings/global_config", R"({"abTestingEnabled": false})"},
      {"services/remote_config", R"({"failsToFetch": true})"},
      {"services/remote_config", R"({"failsToActivate": true})"}};
  for (const auto& obstacle : obstacles) {
    test::SdkSetup setup = Serving(kServed);
    setup.assetPatches.insert(obstacle);
    test::SdkWorld world(setup);
    world.RunUntilPlayable();
    EXPECT_EQ(AllFive(), kDefaults) << obstacle.second;
  }
}

TEST(RemoteConfig, ActivatedValuesLastUntilTheNextSuccessfulFetch) {
  // A run that ends before the SDK starts hears no quit, so the next run's session start finds the player
  // still there.
  test::AllowErrors("Consecutive App Continue Requested For Tracking Data");
  test::SdkWorld world(Serving(kServed));
  world.RunUntilPlayable();
  // From here the service has nothing to offer, so kRemote can only come from what the first run
  // activated.
  world.Setup().remoteValues = "{}";
  // The offline run has to come first: it must still find the activated values. The online run
  // then fetches the empty set, which replaces them and brings the defaults back.
  for (const bool offline : {true, false}) {
    world.Setup().offline = offline;
    world.Restart();
    world.RunUntilPlayable();
    EXPECT_EQ(AllFive(), offline ? kRemote : kDefaults);
  }
}

// A depth of 3 gives "[[[]]]", which is valid JSON of twice as many characters as levels.
std::string NestedArrays(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(RemoteConfig, DamagedActivatedValuesAreKeptAside) {
  test::AllowErrors("The activated remote values are damaged");
  // The first text breaks off in the middle, while the second is well formed and merely nested far
  // too deep. Both have to be treated as damage.
  for (const std::string& damaged : {std::string("{\"i\":"), "{\"i\":" + NestedArrays(300'000) + "}"}) {
    test::SdkWorld world(Serving(kServed));
    const std::filesystem::path file = world.DataDir() / "services/remote_config_activated.json";
    // The world has not run yet, so the damaged file is in place before any start-up reads it. The
    // service still answers afterwards, which is why kRemote is expected in spite of the damage.
    WriteFileAtomically(file, damaged);
    world.Restart();
    world.RunUntilPlayable();
    EXPECT_EQ(AllFive(), kRemote);
    // The copy must hold the very text that was found, not a repaired or shortened form.
    EXPECT_EQ(ReadFile(file.string() + ".corrupt"), damaged);
  }
}

TEST(RemoteConfig, AnOverrideSetNestedTooDeepIsRefusedWhole) {
  test::AllowErrors("Could not parse the override set");
  // An override set is a JSON text inside a served string, so it is parsed apart from the values
  // around it. The object counts as one level: the second set has 1 + 63 = 64 levels and just fits
  // the limit named in the error, while the first has 300,001.
  const Json served{{"useMLConfigs", true},
                    {"mlAdToleratorTrue", R"({"i": 7, "s": )" + NestedArrays(300'000) + "}"},
                    {"mlAdToleratorFalse", R"({"i": 8, "s": )" + NestedArrays(kMaxJsonDepth - 1) + "}"}};
  test::SdkWorld world(Serving(served.dump()));
  world.RunUntilPlayable();
  EXPECT_THAT(world.Errors(), ElementsAre(HasSubstr("the text is nested deeper than 64 levels")));
  Remote().SetMLOverrides(MLConfigKeys::AdToleratorTrue);
  // The set holds a readable "i" of 7 beside the deep value. Getting the default 1 shows that no
  // part of a refused set is used.
  EXPECT_EQ(Remote().GetInt("i"), 1);
  Remote().SetMLOverrides(MLConfigKeys::AdToleratorFalse);
  EXPECT_EQ(Remote().GetInt("i"), 8);
  // Both sides are parsed first, so spacing added when the value was written out as text makes no
  // difference.
  EXPECT_EQ(Json::parse(Remote().GetString("s")), Json::parse(NestedArrays(kMaxJsonDepth - 1)));
}

TEST(RemoteConfig, AnOverrideSetTooLargeOnceIndentedIsRefusedWhole) {
  test::AllowErrors("Could not parse the override set");
  // A hundred kilobytes of text that would take some fifty times that written out with its indentation.
  std::string zeros = "0";
  // With the first "0" this makes kMaxConfigValues - kMaxJsonDepth zeros. The kMaxJsonDepth - 2
  // arrays, the object and the 7 bring the values to kMaxConfigValues exactly, and the nesting
  // stays one level below its limit. That leaves the written size as the reason for the refusal.
  for (size_t i = 1; i < kMaxConfigValues - kMaxJsonDepth; ++i) zeros += ",0";
  const std::string deep = std::string(kMaxJsonDepth - 2, '[') + zeros + std::string(kMaxJsonDepth - 2, ']');
  const Json served{{"useMLConfigs", true}, {"mlAdToleratorTrue", R"({"i": 7, "s": )" + deep + "}"}};
  test::SdkWorld world(Serving(served.dump()));
  world.RunUntilPlayable();
  EXPECT_THAT(world.Errors(), ElementsAre(HasSubstr("the values take more than 4 MiB once written out")));
  Remote().SetMLOverrides(MLConfigKeys::AdToleratorTrue);
  EXPECT_EQ(Remote().GetInt("i"), 1);
}

TEST(RemoteConfig, UnreadableAndUndeclaredKeysAreWarnings) {
  // A 2 is no flag, 1.5 no integer, "half" no float and the empty text no long, while "s" is not
  // served at all. Each key falls back to its own default.
  test::SdkWorld world(Serving(R"({"b": 2, "i": 1.5, "f": "half", "l": "", "undeclared": 3})"));
  world.RunUntilPlayable();
  EXPECT_EQ(AllFive(), kDefaults);
  EXPECT_TRUE(
      world.Logged(R"([Firebase AB Testing Adapter] int "i" is not found or can not be parsed. Exception: )",
                   LogType::Warning));
  EXPECT_TRUE(
      world.Logged("\nkesto::ConfigValueError\n  at FirebaseABTestingAdapter::GetInt", LogType::Warning));

  // The service does send 3 for this key, but a key that the settings do not declare reads as
  // zero.
  EXPECT_EQ(Remote().GetInt("undeclared"), 0);
  // Keys are declared per type: "i" is known as an int, so asking for it as a float finds nothing
  // and gives 0.
  EXPECT_EQ(Remote().GetFloat("i"), 0);
  EXPECT_TRUE(Remote().HasInt("i"));
  EXPECT_FALSE(Remote().HasFloat("i"));
  EXPECT_TRUE(world.Logged("[AB TESTING] Float variant key not found for AB Testing: i", LogType::Warning));
}

TEST(RemoteConfig, TheSelectedOverrideSetCountsOnlyWhileItsFlagIsOn) {
  test::AllowErrors("Could not parse the override set: [1].");
  test::AllowErrors("ML override value for f key can not be used.");
  for (const bool on : {true, false}) {
    // "[1]" is valid JSON but not an object, so it is refused as a set, and the error appears
    // whether the flag is on or off.
    const Json served{{"useMLConfigs", on},
                      {"f", 2.5},
                      {"mlAdToleratorFalse", "[1]"},
                      {"mlAdToleratorTrue", R"({"b": true, "i": 4294967301, "f": "fast", "s": null})"}};
    test::SdkWorld world(Serving(served.dump()));
    world.RunUntilPlayable();
    EXPECT_THAT(world.Errors(), ElementsAre(HasSubstr("Could not parse the override set: [1].")));

    // The result tells whether the selection changed: true the first time, false when the same set
    // is chosen again.
    EXPECT_TRUE(Remote().SetMLOverrides(MLConfigKeys::AdToleratorTrue));
    EXPECT_FALSE(Remote().SetMLOverrides(MLConfigKeys::AdToleratorTrue));
    // With the flag on, 4294967301 is 2^32 + 5 and becomes 5 as an int, null becomes an empty
    // string, and "fast" is no float, so the served 2.5 stands. The set has no "l", which keeps
    // its 2. With the flag off only the served "f" differs from the defaults.
    EXPECT_EQ(AllFive(), on ? "true 5 2.5  2" : "false 1 2.5 own 2");
    EXPECT_EQ(world.Logged("ML override value for f key can not be used.", LogType::Error), on);

    // Choosing the refused set also ends the effect of the one selected before, so "b", "i" and
    // "s" return to their defaults.
    Remote().SetMLOverrides(MLConfigKeys::AdToleratorFalse);
    EXPECT_EQ(AllFive(), "false 1 2.5 own 2");
  }
}

TEST(RemoteConfig, UndeclaredOverrideSetsAreEmpty) {
  test::AllowErrors("Could not parse the override set: .\n");
  // The patch empties the list that declares the override keys. The set is served, yet it reads as
  // empty text, and parsing that gives the error expected below.
  test::SdkWorld world(
      {.assetPatches = {{kSettings, R"({"defaultStringVariants": []})"}},
       .remoteValues = R"({"useMLConfigs": true, "mlAdToleratorTrue": "{\"interstitialAfterLevel\": 9}"})"});
  world.RunUntilPlayable();
  EXPECT_TRUE(world.Logged("[AB TESTING] String variant key not found for AB Testing: mlAdToleratorTrue",
                           LogType::Warning));
  EXPECT_TRUE(
      world.Logged("[AB Testing Manager] Could not parse the override set: .\n Exception: ", LogType::Error));

  // The flag must be on, or the unchanged value below would prove nothing about the set.
  ASSERT_TRUE(dynamic_cast<ABTestingManager&>(Remote()).UseMLConfigs());
  const int remote = Remote().GetInt("interstitialAfterLevel");
  // Selecting an empty set still counts as a change and returns true, though it overrides nothing.
  EXPECT_TRUE(Remote().SetMLOverrides(MLConfigKeys::AdToleratorTrue));
  EXPECT_EQ(Remote().GetInt("interstitialAfterLevel"), remote);
  EXPECT_FALSE(world.Logged("Using ML override"));
}

TEST(RemoteConfig, TheAdapterIsReadyAndTheKeysAreSortedBySourceWhenTheFetchIsAnnounced) {
  test::SdkWorld world(Serving(R"({"useMLConfigs": false, "extra": 1})"));
  Json keys;
  // The checks run inside the announcement, before initialization is complete. Were it never
  // raised, keys would stay null and the comparison of "fetched" below would fail.
  Remote().RemoteConfigsFetched.Add([&] {
    EXPECT_TRUE(Remote().GetSettings().ABtestingAdapter->IsAdapterReady());
    EXPECT_FALSE(Remote().IsInitCompleted());
    keys = Json::parse(Remote().GetRemoteConfigJSON());
  });
  world.RunUntilPlayable();
  // Fetched values are listed as text, the flag as "False", and "extra" appears although no
  // setting declares it.
  EXPECT_EQ(keys["fetched"].dump(), R"({"extra":"1","useMLConfigs":"False"})");
  EXPECT_EQ(keys["default"]["l"], "2");
  // A key that was served moves out of the default group. "i" is missing there for another reason:
  // it was declared in a list without the "default" prefix.
  EXPECT_FALSE(keys["default"].contains("useMLConfigs"));
  EXPECT_FALSE(keys["default"].contains("i"));
}

TEST(RemoteConfig, BadSettingsAndBadServedValuesStopStartUp) {
  test::AllowErrors("is declared twice in the settings of");
  // Served values must form an object. An array is refused while the world is built, whereas the
  // settings below fail only once the world steps.
  EXPECT_THAT([] { test::SdkWorld world({.remoteValues = "[]"}); },
              ThrowsMessage<ConfigError>(HasSubstr("--remote-config")));

  test::SdkWorld world(
      {.assetPatches = {{kSettings, R"({"boolVariants": [{"key": "useMLConfigs", "default": true}]})"}}});
  EXPECT_THAT([&] { world.Step(2); },
              ThrowsMessage<std::runtime_error>(HasSubstr("\"useMLConfigs\" is declared twice")));
}

TEST(KestoConfigValue, ReadsFlagsInManySpellings) {
  for (const char* text : {"YES", "On", "1", "t"}) EXPECT_TRUE(KestoConfigValue(text).BooleanValue()) << text;
  for (const char* text : {"off", "N", "", "False"})
    EXPECT_FALSE(KestoConfigValue(text).BooleanValue()) << text;
  // Numbers other than the accepted spellings are refused; "2" does not pass as true for being
  // nonzero.
  EXPECT_THAT([] { KestoConfigValue("2").BooleanValue(); },
              ThrowsMessage<ConfigValueError>("ConfigValue '2' is not a boolean value"));
}

TEST(KestoConfigValue, NoTextIsZeroButTheEmptyTextIsNoNumber) {
  EXPECT_EQ(KestoConfigValue().LongValue(), 0);
  EXPECT_EQ(KestoConfigValue().DoubleValue(), 0);
  EXPECT_THROW(KestoConfigValue("").LongValue(), ConfigValueError);
}

TEST(ABVariant, ConvertsItsDefaultToEveryType) {
  // The brackets around the string make leading and trailing spaces visible.
  const auto all = [](const ABVariantObject& v) {
    return fmt::format("{} {} {} {} [{}]", v.ToBooleanVariant(), v.ToIntVariant(), v.ToLongVariant(),
                       v.ToFloatVariant(), v.ToStringVariant());
  };
  // A false flag becomes -1 as a number, not 0.
  EXPECT_EQ(all(ABVariantBool("", false)), "false -1 -1 -1 [False]");
  EXPECT_EQ(all(ABVariantInt("", -4)), "false -4 -4 -4 [-4]");
  // Narrowing keeps the low 32 bits: 4294967301 - 4294967296 = 5.
  EXPECT_EQ(ABVariantLong("", 4294967301).ToIntVariant(), 5);
  // Fractions go up to the next whole number: 2.1 gives 3 and, below, -2.9 gives -2.
  EXPECT_EQ(all(ABVariantFloat("", 2.1f)), "true 3 3 2.1 [2.1]");
  EXPECT_EQ(all(ABVariantFloat("", -2.9f)), "false -2 -2 -2.9 [-2.9]");
  // Spaces are ignored when reading the flag but kept in the string.
  EXPECT_EQ(all(ABVariantString("", " true ")), "true 0 0 0 [ true ]");
  EXPECT_EQ(all(ABVariantString("", "12")), "false 12 12 12 [12]");
  // A number followed by other text counts as no number, so the result is 0 and not 12.
  EXPECT_EQ(all(ABVariantString("", "12abc")), "false 0 0 0 [12abc]");
}

TEST(ABTestingSettings, ExportsItsListsInTheirOrder) {
  ABTestingSettings settings;
  settings.DefaultBoolVariants = {{"key", true}};
  settings.DefaultStringVariants = {{"key", "text"}};
  settings.DefaultLongVariants = {{"long", 7}};
  settings.IntVariants = {{"custom", 1}};
  // "key" is declared as a bool and as a string. The flat values keep only the string, which comes
  // later in the order, while the wrapper below lists both.
  EXPECT_EQ(settings.GetAllDefaultValues(), (TypedConfigValues{{"key", "text"}, {"long", int64_t{7}}}));
  EXPECT_EQ(settings.GetAllCustomValues(), (TypedConfigValues{{"custom", 1}}));
  EXPECT_EQ(
      ToJson(settings.GetDefaultVariantsWrapper()),
      R"({"allVariants":[{"key":"key","type":0,"default":"True"},{"key":"long","type":4,"default":"7"},)"
      R"({"key":"key","type":2,"default":"text"}]})");
}

}  // namespace
}  // namespace kesto
