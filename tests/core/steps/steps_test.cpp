#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/modules/module.h"
#include "core/steps/step_graph.h"
#include "engine/base/errors.h"
#include "engine/runtime/application.h"
#include "engine/runtime/container.h"
#include "engine/storage/preferences.h"
#include "services/backend/backend_stand_in.h"
#include "support/log_guard.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using test::SdkWorld;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts how often its work starts and never finishes by itself. The using declaration lets a test
// call FinalizeStep from outside and so choose the moment at which dependants may go on.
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
  // Running a step that is already waiting must not queue its work a second time; right.runs is
  // still 1 at the end.
  right.Run();
  // The test never runs shared itself. Its dependants do, and three requests to run them start it
  // once.
  EXPECT_EQ(shared.runs, 1);

  shared.FinalizeStep();
  // Finishing is not visible at once; it needs the world to step.
  EXPECT_FALSE(shared.IsInitialized());
  world.Step(2);
  EXPECT_EQ(left.runs, 1);
  EXPECT_EQ(right.runs, 0);
  // The dependency has finished by now, so the work starts inside this call, without another step
  // of the world.
  late.Run();
  EXPECT_EQ(late.runs, 1);

  slow.FinalizeStep();
  world.Step(2);
  EXPECT_EQ(right.runs, 1);
}

TEST(Step, ADependantThatFailsKeepsNoOtherDependantWaiting) {
  test::AllowErrors("the work failed");
  struct FailingStep : SDKInitializationStep {
    void InternalStep() override { throw std::runtime_error("the work failed"); }
  };
  SdkWorld world;
  ManualStep shared, after;
  FailingStep failing;
  failing.dependencies = after.dependencies = {&shared};
  // The failing step starts waiting first, so its exception comes up before the other dependant
  // has had its turn.
  failing.Run();
  after.Run();
  shared.FinalizeStep();
  world.Step(2);
  EXPECT_EQ(after.runs, 1);
  EXPECT_TRUE(world.Logged("the work failed"));
}

TEST(Step, AModuleThatFailsToCompleteKeepsNoOtherListenerOfItsStepWaiting) {
  test::AllowErrors("the completion failed");
  SdkWorld world;
  ManualStep step;
  int heard = 0;
  // The throwing listener is added ahead of the counting one. If its exception escaped, the second
  // would not be heard.
  detail::SubscribeToStep(&step, [] { throw std::runtime_error("the completion failed"); });
  step.Initialized.Add([&] { ++heard; });
  step.FinalizeStep();
  world.Step(2);
  EXPECT_EQ(heard, 1);
}

TEST(Step, FinishesOnceAndOnTheMainThread) {
  SdkWorld world;
  ManualStep step;
  int raises = 0;
  // A proper raise adds 1 and a raise on another thread or too early adds 100. A total of 1
  // therefore means one raise, and a good one.
  step.Initialized.Add([&] { raises += IsMainThread() && step.IsInitialized() ? 1 : 100; });
  // The thread is joined before the second call, so both requests to finish are made before the
  // world steps.
  std::thread([&] { step.FinalizeStep(); }).join();
  step.FinalizeStep();
  world.Step(3);
  EXPECT_EQ(raises, 1);
}

TEST(StepGraph, RefusesABadGraphAndNamesTheCulprit) {
  // The text on the right must occur in the error. A cycle is named by its whole path, back to the
  // step it began with.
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
    // The graph is checked while the world is built, so no step of a bad graph gets to run.
    EXPECT_THAT([&] { SdkWorld world(setup); }, ThrowsMessage<ConfigError>(HasSubstr(problem)));
  }
}

TEST(FirebaseStep, AFailedCheckLetsStartUpGoOn) {
  test::AllowErrors("Could not resolve all Firebase dependencies: UnavailableMissing");
  SdkWorld world({.assetPatches = {{"services/firebase_app", R"({"status": "UnavailableMissing"})"}}});
  // This returns only if the remaining steps finish in spite of the failed check.
  world.RunUntilStarted();
  EXPECT_TRUE(
      world.Logged("Could not resolve all Firebase dependencies: UnavailableMissing", LogType::Error));
  EXPECT_FALSE(world.Logged("Firebase SDK Initialized"));
}

// The build number and installation time of each login so far.
std::vector<std::pair<int, int64_t>> LoggedInWith() {
  // The journal is flushed first so that logins still held back are in the file when it is read.
  Service<BackendStandIn>().FlushJournal();
  std::vector<std::pair<int, int64_t>> sent;
  for (const Json& login : test::ReadJournal(App().DataDir(), "backend", "login")) {
    // A login without one of these fields makes at() throw, which fails the test instead of
    // passing as a zero.
    sent.emplace_back(login.at(Json::json_pointer("/properties/build")).get<int>(),
                      login.at(Json::json_pointer("/properties/installTime")).get<int64_t>());
  }
  return sent;
}

TEST(PlatformStep, StampsTheInstallationOnce) {
  SdkWorld world;
  // The world has not stepped since it was built, so this is still the time that the first start
  // recorded.
  const int64_t installed = Time().UnixMs();
  EXPECT_EQ(Prefs().GetString("kesto_install_time"), std::to_string(installed));

  world.Restart(3600);
  world.RunUntilStarted();
  EXPECT_EQ(Prefs().GetString("kesto_install_time"), std::to_string(installed));
  EXPECT_THAT(LoggedInWith(), Contains(std::pair(1, installed)));
}

TEST(PlatformStep, SurvivesAnUnreadableInstallTimeAndBuildNumber) {
  test::AllowErrors("\"kesto_install_time\" can not be parsed. Current string: soon.");
  // Neither text is a whole number: one has a letter after its digits, the other is empty.
  for (const char* buildNumber : {"12b", ""}) {
    SdkWorld world(
        {.assetPatches = {{"settings/global_config", fmt::format(R"({{"buildNumber": "{}"}})", buildNumber)}},
         .beforeStart = [] { Prefs().SetString("kesto_install_time", "soon"); }});
    world.RunUntilStarted();
    EXPECT_TRUE(world.Logged("Could not fetch build number.", LogType::Warning));
    EXPECT_TRUE(
        world.Logged("\"kesto_install_time\" can not be parsed. Current string: soon.", LogType::Error));
    // The login still goes out, with 0 for the build number and -1 for the installation time.
    EXPECT_THAT(LoggedInWith(), ElementsAre(std::pair(0, int64_t{-1})));
    // The stored text is left as it was; it is not replaced by a new time.
    EXPECT_EQ(Prefs().GetString("kesto_install_time"), "soon");
  }
}

}  // namespace
}  // namespace kesto
