#include <thread>

#include <gmock/gmock.h>

#include "core/steps/step_graph.h"
#include "engine/base/errors.h"
#include "engine/storage/preferences.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using test::SdkWorld;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct ManualStep : SDKInitializationStep {
  int runs = 0;

  void InternalStep() override { ++runs; }
  using SDKInitializationStep::FinalizeStep;
};

TEST(Step, WorksOnceWhenAllItsDependenciesHaveFinished) {
  SdkWorld world;
  ManualStep shared, slow, left, right, late;
  left.dependencies = {&shared};
  right.dependencies = {&shared, &slow};
  late.dependencies = {&shared};
  left.Run();
  right.Run();
  right.Run();
  EXPECT_EQ(shared.runs, 1);

  shared.FinalizeStep();
  EXPECT_FALSE(shared.IsInitialized());
  world.Step(2);
  EXPECT_EQ(left.runs, 1);
  EXPECT_EQ(right.runs, 0);
  late.Run();
  EXPECT_EQ(late.runs, 1);

  slow.FinalizeStep();
  world.Step(2);
  EXPECT_EQ(right.runs, 1);
}

TEST(Step, FinishesOnceAndOnTheMainThread) {
  SdkWorld world;
  ManualStep step;
  int raises = 0;
  step.Initialized.Add([&] { raises += IsMainThread() && step.IsInitialized() ? 1 : 100; });
  std::thread([&] { step.FinalizeStep(); }).join();
  step.FinalizeStep();
  world.Step(3);
  EXPECT_EQ(raises, 1);
}

TEST(StepGraph, RefusesABadGraphAndNamesTheCulprit) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Firebase": {"dependencies": ["RemoteFetch"]}})", "RemoteFetch -> Firebase -> RemoteFetch"},
      {R"({"Data": {"dependencies": ["Data"]}})", "Data -> Data"},
      {R"({"Data": {"dependencies": ["Nobody"]}})", "unknown step \"Nobody\""},
      {R"({"Data": {"kind": "Dance"}})", "\"Dance\""},
      {R"({"Data": {"dependsOn": []}})", "dependsOn"},
      {R"({"Orphan": {}})", "\"Orphan\", which the root never runs"},
      {R"({"Main": null})", "root step \"Main\""}};
  for (const auto& [patch, problem] : cases) {
    const test::SdkSetup setup{.assetPatches = {{"settings/steps", patch}}};
    EXPECT_THAT([&] { SdkWorld world(setup); }, ThrowsMessage<ConfigError>(HasSubstr(problem)));
  }
}

TEST(FirebaseStep, AFailedCheckLetsStartUpGoOn) {
  SdkWorld world({.assetPatches = {{"services/firebase_app", R"({"status": "UnavailableMissing"})"}}});
  world.RunUntilStarted();
  EXPECT_TRUE(
      world.Logged("Could not resolve all Firebase dependencies: UnavailableMissing", LogType::Error));
  EXPECT_FALSE(world.Logged("Firebase SDK Initialized"));
}

TEST(PlatformStep, StampsTheInstallationOnce) {
  SdkWorld world;
  const std::string installed = std::to_string(Time().UnixMs());
  EXPECT_EQ(Prefs().GetString("kesto_install_time"), installed);

  world.Restart(3600);
  EXPECT_EQ(Prefs().GetString("kesto_install_time"), installed);
}

TEST(PlatformStep, SurvivesAnUnreadableInstallTimeAndBuildNumber) {
  SdkWorld world({.assetPatches = {{"settings/global_config", R"({"buildNumber": "12b"})"}},
                  .beforeStart = [] { Prefs().SetString("kesto_install_time", "soon"); }});
  world.RunUntilStarted();
  EXPECT_TRUE(world.Logged("Could not fetch build number.", LogType::Warning));
  EXPECT_TRUE(
      world.Logged("\"kesto_install_time\" can not be parsed. Current string: soon.", LogType::Error));
}

}  // namespace
}  // namespace kesto
