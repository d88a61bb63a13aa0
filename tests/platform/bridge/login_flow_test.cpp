#include <morvo/morvo_types.h>

#include "engine/base/errors.h"
#include "engine/runtime/device.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "platform/kesto_platform_behaviour.h"
#include "services/backend/loopback_https_server.h"
#include "services/native/native_plugins_stand_in.h"
#include "support/log_guard.h"
#include "support/platform_world.h"

namespace kesto {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = BackendStandIn::Fault;

constexpr char kLoginKey[] = "kesto_platform_UserLoginData";

class Login : public testing::Test {
 protected:
  // One flag per recorded login, oldest first. True stands for a login without usable stored
  // credentials, so "true, false" means that the second login came from the same user.
  std::vector<bool> NewUserFlags() { return world.Received<bool>("login", "/newUser"); }

  test::PlatformWorld world;
};

TEST_F(Login, BeginsWithTheConsentAndDescribesTheDevice) {
  Service<NativePluginsStandIn>().advertisingId = "ad-id";
  Service<NativePluginsStandIn>().limitAdTracking = true;
  std::vector<std::pair<std::string, bool>> answers;
  KestoPlatform::IDFAResponseReceived->Add(
      [&](const std::string& id, bool flag, const std::string&) { answers.emplace_back(id, flag); });
  world.Initialize();
  // A repeated Initialize must change nothing: one object and one initialized event are expected
  // below.
  world.Initialize();
  world.Run(5);
  EXPECT_EQ(world.Backend().CallCount(), 0);
  EXPECT_EQ(Scene().FindAll<KestoPlatformBehaviour>().size(), 1);

  // The ad consent comes first and the analytics consent second, as the properties below show.
  // Until this call the run has made no contact with the backend.
  KestoPlatform::UpdateUserConsent(false, true);
  world.Run(1);
  const Device& device = ThisDevice();
  const Json properties = {{"os", 1},
                           {"idfa", "ad-id"},
                           {"idfv", device.uniqueId},
                           {"sdkVersion", "1.2.3"},
                           {"appVersion", device.applicationVersion},
                           {"analyticsConsent", true},
                           {"adConsent", false},
                           {"bundleID", device.applicationId},
                           {"build", 45},
                           {"installTime", 6789},
                           {"deviceModel", device.model},
                           {"osVersion", device.operatingSystem}};
  // Compares the whole object, so a property that is added, missing or renamed fails here.
  EXPECT_THAT(world.Received<Json>("login", "/properties"), ElementsAre(properties));
  EXPECT_THAT(answers, ElementsAre(std::pair("ad-id", true)));
  EXPECT_EQ(world.LogCount("firing initialized event"), 1);
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST_F(Login, StaysTheSameUserThroughLaterLoginsAndRuns) {
  world.LogIn();
  const std::string user = KestoPlatform::UserLoginData().KestoUserID;
  world.LogIn();  // Its reply has no tokens, which must leave the stored ones alone.
  world.Restart();
  world.LogIn();
  EXPECT_THAT(world.Received<std::string>("login", "/kestoUserID"), ElementsAre(user, user, user));
  EXPECT_THAT(NewUserFlags(), ElementsAre(true, false, false));
}

TEST_F(Login, KeepsTheCredentialsWhenTheRunEndsRightAfterTheReply) {
  world.Initialize();
  KestoPlatform::UpdateUserConsent(true, true);
  // Restarts as soon as the client counts as logged in, with no further step, so the credentials
  // may not depend on a later frame to be stored.
  world.Await(KestoPlatformClient::LoggedIn);
  world.Restart();
  world.LogIn();
  EXPECT_THAT(NewUserFlags(), ElementsAre(true, false));
}

TEST_F(Login, ConsentChangesDuringALoginCauseOneMoreAsTheSameUser) {
  world.Initialize();
  KestoPlatform::UpdateUserConsent(true, true);
  // Within the frame that sends the login, which the server holds until both changes are in.
  std::atomic<bool> changed = false;
  world.Backend().EditLoginReplies([&](LoginResponse&) { changed.wait(false); });
  App().During(Phase::Draw).Add([&] {
    if (changed || !KestoPlatform::PendingLogin()) return;
    KestoPlatform::UpdateUserConsent(true, false);
    KestoPlatform::UpdateUserConsent(false, false);
    changed = true;
    changed.notify_all();
  });
  world.Run(10);
  // The two changes made during the first login end in one more, which carries the last state. The
  // state in between, with ad consent but no analytics consent, is never sent.
  EXPECT_THAT(world.Received<bool>("login", "/properties/adConsent"), ElementsAre(true, false));
  EXPECT_THAT(NewUserFlags(), ElementsAre(true, false));
}

TEST_F(Login, ConsentChangesAheadOfTheRequestShareIt) {
  KestoPlatform::UpdateUserConsent(true, true);
  world.Initialize();
  // Two frames are too few for the login to go out, so the change that follows still gets into it
  // and no second login is needed.
  world.Step(2);
  KestoPlatform::UpdateUserConsent(false, true);
  world.Run(10);
  EXPECT_THAT(world.Received<bool>("login", "/properties/adConsent"), ElementsAre(false));
}

TEST_F(Login, ConsentChangesWhileTheAttemptLooksUpTheAdvertisingIdJoinIt) {
  Service<NativePluginsStandIn>().lookupSeconds = 2;
  int answers = 0;
  KestoPlatform::IDFAResponseReceived->Add([&](const std::string&, bool, const std::string&) { ++answers; });
  world.Initialize();
  KestoPlatform::UpdateUserConsent(true, true);
  // One of the two seconds of the lookup has gone by, so the attempt is under way but its request
  // is not yet built. The change must neither start a second lookup nor a second login.
  world.Run(1);
  KestoPlatform::UpdateUserConsent(false, true);
  world.Run(10);
  EXPECT_EQ(answers, 1);
  EXPECT_THAT(world.Received<bool>("login", "/properties/adConsent"), ElementsAre(false));
  EXPECT_EQ(world.LogCount("is being sent"), 1);
}

TEST_F(Login, BacksOffUpTo64SecondsOfUnscaledTimeAndASuccessResetsThat) {
  test::AllowErrors("Login attempt ");
  // Measures from now to the next call on the unscaled clock. It rounds because a call is noticed
  // at a frame and not exactly when its delay ends.
  const auto secondsToNextCall = [&] {
    const int calls = world.Backend().CallCount();
    const double start = Time().Real();
    world.Await([&] { return world.Backend().CallCount() > calls; });
    return std::lround(Time().Real() - start);
  };
  // Stops scaled time altogether, so a delay counted in it would never end.
  Time().timeScale = 0;
  world.Backend().SetFault(Fault::ServerError);
  world.Initialize();
  KestoPlatform::UpdateUserConsent(true, true);
  // The first call comes at once, and the delay then doubles from 2 seconds up to the limit of 64.
  for (const int seconds : {0, 2, 4, 8, 16, 32, 64}) EXPECT_EQ(secondsToNextCall(), seconds);

  // Ending the fault does not shorten the delay already running, so the successful call still
  // comes 64 seconds after the last one.
  world.Backend().SetFault(Fault::None);
  EXPECT_EQ(secondsToNextCall(), 64);
  EXPECT_TRUE(KestoPlatformClient::LoggedIn());

  world.Backend().SetFault(Fault::Garbage);
  KestoPlatform::UpdateUserConsent(false, false);
  // Starting again at 0 and 2 shows that the success reset the delay; without that, the second
  // value would be 64.
  for (const int seconds : {0, 2}) EXPECT_EQ(secondsToNextCall(), seconds);
}

TEST_F(Login, OnlyRefusedCredentialsClearTheStoredOnes) {
  test::AllowErrors("Login attempt ");
  world.LogIn();
  for (const Fault fault : {Fault::ServerError, Fault::Garbage, Fault::Decline, Fault::InvalidCredentials}) {
    world.Backend().SetFault(fault);
    KestoPlatform::UpdateUserConsent(true, true);
    // One second is enough for the call to fail but not for the retry, which comes after two and
    // finds the fault gone.
    world.Run(1);
    world.Backend().SetFault(Fault::None);
    world.Run(3);
  }
  EXPECT_EQ(world.LogCount("[LOGIN] Login failed with. FailedUnknown"), 3);
  EXPECT_EQ(world.LogCount("[LOGIN] Login failed with. FailedInvalidData"), 1);
  // The record holds the logins that succeeded: the one at the start and one after each of the
  // four faults. Refused credentials come last, so the last login alone is that of a new user.
  EXPECT_THAT(NewUserFlags(), ElementsAre(true, false, false, false, true));
}

TEST_F(Login, SetsTheServerClockAndTheBatchSizeFromWhatTheReplyHolds) {
  EXPECT_EQ(KestoPlatformClient::ServerTime(), Time().UnixMs());
  world.Backend().EditLoginReplies([](LoginResponse& reply) {
    // The server is 90,000 ms ahead, which is added to the local time in ServerTime. The log gives
    // local minus server time, hence the minus in "-00:01:30".
    reply.serverTime += 90'000;
    reply.batchSize = 3;
  });
  world.LogIn();
  EXPECT_EQ(KestoPlatformClient::ServerTime(), Time().UnixMs() + 90'000);
  EXPECT_EQ(KestoPlatformConfig::MaxAnalyticsEventBatchCount(), 3);
  EXPECT_TRUE(world.Logged("Delta Time: -00:01:30"));

  // Clears the flags that mark the fields as present, so the values do not count. The clock then
  // keeps its earlier offset, but the batch size falls to 1 instead of staying at 3.
  world.Backend().EditLoginReplies(
      [](LoginResponse& reply) { reply.__isset.serverTime = reply.__isset.batchSize = false; });
  world.LogIn();
  EXPECT_EQ(KestoPlatformClient::ServerTime(), Time().UnixMs() + 90'000);
  EXPECT_EQ(KestoPlatformConfig::MaxAnalyticsEventBatchCount(), 1);
}

TEST_F(Login, UsesThePlatformsKeyFromTheSettingsAndSendsNothingWithoutOne) {
  test::AllowErrors("[KESTO PLATFORM] Api key for this platform is missing!");
  for (const RuntimePlatform platform : {RuntimePlatform::Android, RuntimePlatform::IPhone}) {
    world.Restart();
    ThisDevice().platform = platform;
    // Moves the key into the iOS setting and leaves the backend access without one, so the
    // settings are the one place to find it. The second round relies on the restart for having a
    // key to move.
    world.Initialize({.ApiKeyIOS = std::exchange(Service<BackendAccess>().apiKey, "")});
    KestoPlatform::UpdateUserConsent(true, true);
    world.Run(5);
    const bool hasKey = platform == RuntimePlatform::IPhone;
    EXPECT_EQ(world.Backend().CallCount(), hasKey ? 1 : 0);
    EXPECT_EQ(KestoPlatformClient::LoggedIn(), hasKey);
    EXPECT_EQ(world.LogCount("Please link an Android app", LogType::Error), hasKey ? 0 : 1);
  }
}

TEST_F(Login, FailsWithAWrongKey) {
  test::AllowErrors("Login attempt #1 failed.");
  Service<BackendAccess>().apiKey = "someone else's";
  world.Initialize();
  KestoPlatform::UpdateUserConsent(true, true);
  // One second leaves no time for a second attempt, so the messages belong to the first. A refused
  // key ends with the same status as refused credentials.
  world.Run(1);
  EXPECT_TRUE(
      world.Logged("Login Failed with MorvoError: MorvoError(Code: InvalidSDKAPIKey, Msg: Unknown API key)"));
  EXPECT_TRUE(world.Logged("[Kesto-Platform] Failed Invalid Data"));
  EXPECT_EQ(KestoPlatformClient::LoginResponse(), nullptr);
}

TEST(LoginToAWrongServer, SaysWhyItsCertificateIsRefusedInEveryBuild) {
  test::AllowErrors("Login attempt ");
  // Neither server is the world's own backend. The first lends its certificate as a wrong
  // authority, and the second is connected to directly in the case of the expired date.
  const LoopbackHttpsServer stranger(nullptr), expired(nullptr, LoopbackHttpsServer::Validity::Expired);
  enum class Wrong { Authority, HostName, Date };
  const std::pair<Wrong, const char*> cases[] = {{Wrong::Authority, "self-signed certificate"},
                                                 {Wrong::HostName, "other.localhost"},
                                                 {Wrong::Date, "certificate has expired"}};
  for (const auto& [wrong, reason] : cases) {
    test::PlatformWorld world;
    BackendAccess& access = Service<BackendAccess>();
    // The connection goes to the right server, but the certificate trusted is that of another.
    if (wrong == Wrong::Authority) access.trustedCertificates = stranger.CertificatePem();
    // Replaces the host up to the colon and keeps the port, so the right server answers under a
    // name its certificate does not cover.
    if (wrong == Wrong::HostName) access.domain.replace(0, access.domain.find(':'), "other.localhost");
    // Here the server's own certificate is trusted and the name fits, which leaves the date as the
    // one reason to refuse it.
    if (wrong == Wrong::Date) {
      access.domain = expired.Domain();
      access.trustedCertificates = expired.CertificatePem();
    }
    world.Initialize({.DebugMode = false});
    KestoPlatform::UpdateUserConsent(true, true);
    world.Await([&] { return world.Logged("Login attempt #1 failed."); });
    EXPECT_TRUE(world.Logged("[KESTO-PLATFORM] The backend cannot be reached: Couldn't connect to server: ",
                             LogType::Warning));
    EXPECT_TRUE(world.Logged(reason, LogType::Warning)) << reason;
    // The connection fails before a request is sent, so the backend counts no call.
    EXPECT_EQ(world.Backend().CallCount(), 0);
  }
}

// Each answer fails its call, the login and the batch alike, and its warning tells what went wrong.
TEST(LoginToAWrongServer, TakesOnlyAReplyAsAnAnswerAndSaysWhyOtherAnswersFailInEveryBuild) {
  test::AllowErrors("Login attempt ");
  const std::pair<Fault, const char*> cases[] = {
      {Fault::AnswerAsCall, "[KESTO-PLATFORM] The backend's reply does not answer the call: "},
      {Fault::Garbage, "[KESTO-PLATFORM] The backend's reply cannot be read: "},
      {Fault::ServerError, "[KESTO-PLATFORM] The backend refused the call with HTTP status 500"}};
  for (const auto& [fault, reason] : cases) {
    SCOPED_TRACE(reason);
    test::PlatformWorld world;
    world.Initialize({.DebugMode = false});
    world.Backend().SetFault(fault);
    KestoPlatform::UpdateUserConsent(true, true);
    world.Await([&] { return world.Logged("Login attempt #1 failed."); });
    EXPECT_FALSE(world.Logged("firing initialized event"));
    EXPECT_EQ(world.LogCount(reason, LogType::Warning), 1);

    world.Backend().SetFault(Fault::None);
    // No new consent is given: the retry of the failed attempt logs in by itself.
    world.Await(KestoPlatformClient::LoggedIn);
    world.Backend().SetFault(fault);
    // The login has logged the same warning already, so the log is cleared for the count to cover
    // the batch alone.
    world.ClearLog();
    for (int i = 0; i < 3; ++i) KestoPlatform::TrackAnalyticsEvent("kept");
    world.Await([&] { return world.Logged("[Kesto-Platform] Failed Unknown"); });
    // An answer that cannot be taken as a reply confirms nothing, so the three events stay pending
    // and go out once the fault is over.
    EXPECT_EQ(KestoPlatform::PendingAnalyticsEventCount(), 3);
    EXPECT_EQ(world.LogCount(reason, LogType::Warning), 1);
    EXPECT_FALSE(world.Logged("cannot be reached"));

    world.Backend().SetFault(Fault::None);
    world.AwaitDelivery();
    EXPECT_THAT(world.ReceivedEvents(), ElementsAre("kept", "kept", "kept"));
  }
}

TEST_F(Login, WaitsForTheAdvertisingIdAndGoesOnWithoutOneThatCannotBeRead) {
  test::AllowErrors("IDFA could not be fetched: ");
  Service<NativePluginsStandIn>().lookupSeconds = 20;
  world.Initialize();
  KestoPlatform::UpdateUserConsent(true, true);
  // The lookup takes 20 seconds: after 19 nothing has been sent, and after 21 the login is done.
  world.Run(19);
  EXPECT_EQ(world.Backend().CallCount(), 0);
  world.Run(2);
  EXPECT_TRUE(KestoPlatformClient::LoggedIn());

  world.Restart();
  Service<NativePluginsStandIn>().failing = true;
  std::vector<std::string> answers;
  KestoPlatform::IDFAResponseReceived->Add(
      [&](const std::string& id, bool, const std::string& error) { answers.push_back(id + "|" + error); });
  world.LogIn();
  // The id is put before the bar, so an answer that starts with the bar had an empty id and
  // brought an error text.
  EXPECT_THAT(answers, ElementsAre(testing::StartsWith("|")));
  EXPECT_THAT(world.Errors(), ElementsAre(testing::StartsWith("IDFA could not be fetched: \n")));
  const auto idfas = world.Received<std::string>("login", "/properties/idfa");
  ASSERT_EQ(idfas.size(), 2);
  EXPECT_EQ(idfas[1], "");
}

TEST_F(Login, WorksWithTheSettingsAssetAndNothingElse) {
  test::AllowErrors("Session properties can not be fetched from Kesto Game SDK.");
  test::AllowErrors(" is not specified. Using the default value ");
  // Comes ahead of LogIn so that the bare arguments are the ones in force, which the four errors
  // below confirm.
  KestoPlatform::Initialize(std::nullopt, nullptr);
  world.LogIn();
  KestoPlatform::TrackAnalyticsEvent("bare");
  world.AwaitDelivery();
  EXPECT_EQ(world.Errors().size(), 4);  // The session properties and the three app properties.
  EXPECT_THAT(world.Received<std::string>("login", "/properties/sdkVersion"), ElementsAre("0.0.0"));
  // Without session properties the field is left out of the event and not sent as zero.
  EXPECT_FALSE(world.Received<Json>("event", "").at(0).contains("gameSessionID"));
  EXPECT_FALSE(world.Logged("[CONSOLE]"));
}

TEST_F(Login, BuildsItsObjectFromTheTemplateAndRefusesOneWithoutAQueue) {
  // An object without the platform's behaviour cannot serve, so Initialize throws. The second
  // template adds the behaviour itself, and its tag shows that the object named "Kesto" was built
  // from it.
  Scene().RegisterTemplate("Bare", [](SceneObject&) {});
  EXPECT_THROW(world.Initialize({.PlatformObjectTemplate = "Bare"}), ConfigError);
  world.Restart();
  Scene().RegisterTemplate(
      "Tagged", [](SceneObject& object) { object.Add<KestoPlatformBehaviour>().Object().SetTag("Mine"); });
  world.Initialize({.PlatformObjectTemplate = "Tagged"});
  world.LogIn();
  EXPECT_EQ(Scene().FindByName("Kesto")->Tag(), "Mine");
}

TEST_F(Login, TakesPlainCredentialsOfAnEarlierVersionAndDropsUnreadableOnes) {
  test::AllowErrors("Json Data is corrupted or invalid");
  world.LogIn();
  const UserLoginData login = KestoPlatform::UserLoginData();
  // Written without a restart, because a login reads the stored entry anew. After the next login
  // the token must no longer stand there as plain text.
  Prefs().SetString(kLoginKey, Json{{"_authToken", login.AuthToken},
                                    {"_kestoUserId", login.KestoUserID},
                                    {"_deviceToken", login.DeviceToken}}
                                   .dump());
  world.LogIn();
  EXPECT_THAT(Prefs().GetString(kLoginKey), testing::Not(testing::HasSubstr(login.AuthToken)));

  Prefs().SetString(kLoginKey, "not JSON");
  world.LogIn();
  EXPECT_THAT(world.Errors(), ElementsAre("Json Data is corrupted or invalid"));
  // The plain credentials still belong to the same user, while the unreadable ones are dropped and
  // lead to a new one.
  EXPECT_THAT(NewUserFlags(), ElementsAre(true, false, true));
}

TEST_F(Login, LeavesNoSecretInAnyFileEvenInDebugMode) {
  world.LogIn();
  const UserLoginData login = KestoPlatform::UserLoginData();
  std::vector<std::string> secrets = {world.Backend().Access().apiKey, login.AuthToken, login.DeviceToken,
                                      KestoPlatformClient::LoginResponse()->sessionID};
  // Forces a second login in the same run, so that the ids of two sessions can be looked for.
  world.Backend().ExpireSessions();
  KestoPlatform::TrackAnalyticsEvent("event");
  world.AwaitDelivery();
  secrets.push_back(KestoPlatformClient::LoginResponse()->sessionID);
  // The files are read after the run has ended, so that what is written on quitting is searched
  // too.
  world.Quit();

  std::set<std::string> searched;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(world.DataDir())) {
    const std::string content = ReadFile(entry.path()).value_or("");
    // Notes the files that had content. The check after the loop needs these names, since a search
    // through empty or missing files would find nothing and pass.
    if (!content.empty()) searched.insert(entry.path().filename());
    for (const std::string& secret : secrets) EXPECT_EQ(content.find(secret), std::string::npos) << entry;
  }
  EXPECT_THAT(searched,
              testing::IsSupersetOf({"prefs.db", "game.log", "backend.jsonl", "backend-users.json"}));
}

}  // namespace
}  // namespace kesto
