/*
 * Checks how modules get their context and settings. A context selector picks one context for each
 * module, the module factory judges which contexts are valid or current for it, and settings
 * installers bind their settings when the selected context is among their keys. The game installer
 * then makes the modules in an order of its own. Select sets up the selector that the installers
 * consult, so it is called before anything is bound.
 */
#include <gmock/gmock.h>

#include "core/data/data_manager.h"
#include "core/installers/kesto_game_installer.h"
#include "core/installers/module_factory.h"
#include "core/states/game_state_manager.h"
#include "engine/runtime/device.h"
#include "support/sdk_world.h"
#include "support/world.h"

namespace kesto {
namespace {

struct PhoneModule : Module<IDataManager, DataSettings, PlatformContext> {
  static constexpr std::string_view ModuleKey = "phone";
};
struct ScreenModule : Module<IDataManager, DataSettings, UIContext> {
  static constexpr std::string_view ModuleKey = "screen";
};

using Options = std::vector<ModuleContextOption>;

void Select(Options defaults, Options possible = {}, Options debug = {}) {
  ModuleFactory::Register<PhoneModule>();
  ModuleFactory::Register<ScreenModule>();
  // Held until the function returns, so the selector has all three lists before it wakes.
  const DeferredWake wake;
  auto& selector = Scene().Create("Selector").Add<ContextSelector>();
  selector.defaultOptions = std::move(defaults);
  selector.possibleOptions = std::move(possible);
  selector.debugOptions = std::move(debug);
}

TEST(ContextSelector, DebugBeatsCurrentWhichBeatsDefault) {
  using enum RuntimePlatform;
  // On an iPhone the possible "IOS" is current and beats the default "Android"; on Android the
  // possible "IOS" is not, so the default stands. A debug option wins without being among the
  // possible ones. The result is empty if nothing fits: on a desktop neither phone context is
  // current, and "android" and "Base" are not valid names for a phone module.
  const struct {
    RuntimePlatform platform;
    Options defaults, possible, debug;
    const char *module, *selected;
  } cases[] = {{Android,
                {{"screen", "AndroidDefault"}},
                {{"screen", "AndroidDefault"}},
                {{"screen", "IOS_X"}},
                "screen",
                "IOS_X"},
               {Android, {{"screen", "Galaxy_S10"}}, {{"screen", "IOSDefault"}}, {}, "screen", "Galaxy_S10"},
               {Android, {{"phone", "Android"}}, {{"phone", "IOS"}}, {}, "phone", "Android"},
               {IPhone, {{"phone", "Android"}}, {{"phone", "IOS"}, {"phone", "Android"}}, {}, "phone", "IOS"},
               {Desktop, {}, {{"phone", "IOS"}, {"phone", "Android"}}, {}, "phone", ""},
               {Android, {{"phone", "Base"}}, {}, {{"phone", "android"}}, "phone", ""},
               {Android, {{"unknown", "Base"}}, {{"unknown", "Base"}}, {}, "unknown", ""}};
  for (const auto& c : cases) {
    test::World world;
    ThisDevice().platform = c.platform;
    Select(c.defaults, c.possible, c.debug);
    EXPECT_EQ(ContextSelector::Instance->GetContextForModule(c.module), c.selected) << &c - cases;
  }
}

TEST(ModuleFactory, EachModuleTakesTheContextsOfItsOwnKind) {
  test::SdkWorld world;
  ThisDevice().platform = RuntimePlatform::Android;
  const std::vector<const char*> contexts = {"Base",           "0",    "1", "base", "Android", "IOS",
                                             "AndroidDefault", "IOS_X"};
  // One letter per context: V for valid or current.
  struct Answers {
    // The letter at position i answers for contexts[i], so both strings need eight characters, and
    // a new context needs a new letter in each constant below.
    const char *valid, *current;
  };
  // Names are matched by case, so "base" is refused where "Base" is valid. The number 1 is valid
  // but not current, and "IOS" likewise, since the platform is set to Android.
  constexpr Answers kBaseOrNumber{"VVV.....", "VV......"}, kBaseByName{"V.......", "V......."},
      kPlatform{"....VV..", "....V..."}, kScreen{"......VV", "......V."}, kNone{"........", "........"};
  const std::pair<const char*, Answers> cases[] = {
      {"ab-testing-module", kBaseOrNumber},
      {"advertisement-module", kPlatform},
      {"analytics-module", kBaseOrNumber},
      {"attribution-module", kBaseOrNumber},
      {"consent-module", kPlatform},
      {"data-module", kBaseByName},
      {"game-economics-module", kBaseOrNumber},
      {"game-event-module", kBaseByName},
      {"game-mod-module", kBaseOrNumber},
      {"game-state-module", kBaseByName},
      {"ml-module", kBaseOrNumber},
      {"ui-module", kScreen},
      {"unknown-module", kNone},
  };
  for (const auto& [module, answers] : cases) {
    for (size_t i = 0; i < contexts.size(); ++i) {
      SCOPED_TRACE(fmt::format("{} {}", module, contexts[i]));
      EXPECT_EQ(ModuleFactory::IsValidContext(module, contexts[i]), answers.valid[i] == 'V');
      EXPECT_EQ(ModuleFactory::IsCurrentContext(module, contexts[i]), answers.current[i] == 'V');
    }
  }
}

TEST(SettingsInstaller, BindsOnlyForTheSelectedContextAndReplacesEarlierSettings) {
  test::World world;
  Select({{"phone", "Android"}});
  SettingsInstaller<DataSettings, PhoneModule> first, second, other;
  other.ContextKeys = {"IOS"};

  // This installer's key is "IOS" while "Android" is selected, so it binds nothing. It runs again
  // after the others to show that it does not disturb what they bound.
  other.BindSettings();
  EXPECT_EQ(Services().TryResolve<IDataSettings>(), nullptr);
  first.BindSettings();
  second.BindSettings();
  other.BindSettings();
  EXPECT_EQ(Services().TryResolve<IDataSettings>(), second.Settings);
  // The interface and the class must resolve to the same object, or readers of the two could see
  // different settings.
  EXPECT_EQ(Services().TryResolve<DataSettings>(), second.Settings);
}

TEST(Module, RefusesSettingsOfAnotherClassAndIsCompleteWhenItsListenersHearSo) {
  GameStateManager module;
  EXPECT_THROW(module.Initialize(std::make_shared<IGameStateSettings>()), std::invalid_argument);
  EXPECT_FALSE(module.IsInitRequested());

  bool sawCompleted = false;
  // The completed flag has to be set before the listeners are called, because this one reads it
  // from within the call.
  module.InitCompleted.Add([&] { sawCompleted = module.IsInitCompleted(); });
  const auto settings = std::make_shared<GameStateSettings>();
  module.Initialize(settings);
  EXPECT_TRUE(sawCompleted);
  // Refused settings must leave the earlier ones in place, which the next line checks by address.
  EXPECT_THROW(module.Initialize(std::make_shared<IGameStateSettings>()), std::invalid_argument);
  EXPECT_EQ(&module.GetSettings(), settings.get());
}

// The order in which the container made the modules.
std::vector<std::string_view> made;

// The key is a template argument, so each key gives a separate module type although they share one
// base. Such an argument needs an array with static storage, not a string literal.
template <const char* Key>
struct MadeInOrder : GameStateManager {
  static constexpr std::string_view ModuleKey = Key;
  MadeInOrder() { made.push_back(ModuleKey); }
};
constexpr char kConsent[] = "consent-module", kData[] = "data-module", kTesting[] = "ab-testing-module";

TEST(KestoGameInstaller, BindsTheModulesInTheirOwnOrderWhateverTheOrderTheyWereAddedIn) {
  test::World world;
  Select({});
  KestoGameInstaller installer;
  installer.Add<SettingsInstaller<GameStateSettings, MadeInOrder<kConsent>>>("settings/modules/game_state");
  installer.Add<SettingsInstaller<GameStateSettings, MadeInOrder<kData>>>("settings/modules/game_state");
  installer.Add<SettingsInstaller<GameStateSettings, MadeInOrder<kTesting>>>("settings/modules/game_state");
  // The list is global, so it is emptied just before the binding and then holds only what
  // BindModules makes. The modules were added as consent, data, testing and must be made the other
  // way round.
  made.clear();
  installer.BindModules();
  EXPECT_THAT(made, testing::ElementsAre(kTesting, kData, kConsent));
}

}  // namespace
}  // namespace kesto
