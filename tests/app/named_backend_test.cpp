#include <csignal>

#include <morvo/morvo_types.h>

#include "app/installation.h"
#include "engine/base/errors.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "support/platform_world.h"
#include "support/process.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

using test::CachedReplayIds;

TEST(NamedBackend, GetsTheEventsOfAKilledGameFromItsNextRun) {
  test::PlatformWorld server;
  const BackendAccess access = server.Backend().Access();
  const test::TempDir folder;
  const auto dataDir = folder.Path() / "game", certificate = folder.Path() / "backend.pem";
  WriteFileAtomically(certificate, access.trustedCertificates);
  const auto play = [&](std::string_view script) {
    return test::StartPlaying("tow-puzzle", dataDir, script,
                              {"--backend", access.domain, "--backend-ca", certificate},
                              {"KESTO_API_KEY=" + access.apiKey});
  };

  server.Backend().EditLoginReplies([](LoginResponse& reply) { reply.sessionID = "of no use"; });
  const auto killed = play("tap-text \"Accept\"\nsleep 600");
  ASSERT_TRUE(test::WaitFor([&] { return test::LogFileContains(dataDir, "Failed Session Expired"); }));
  ASSERT_TRUE(test::WaitFor([&] { return !CachedReplayIds(dataDir).empty(); }));
  killed->Signal(SIGKILL);
  killed->Wait();
  const std::set<std::string> cached = CachedReplayIds(dataDir);

  server.Backend().EditLoginReplies(nullptr);
  const auto next = play("sleep 600");
  EXPECT_TRUE(test::WaitFor([&] {
    return testing::Value(server.Received<std::string>("event", "/replay_id"), testing::IsSupersetOf(cached));
  }));
  EXPECT_FALSE(test::LogFileContains(dataDir, access.apiKey));
}

TEST(NamedBackend, NoKeyTokenOrSessionIdIsLeftReadable) {
  test::PlatformWorld server;
  const BackendAccess access = server.Backend().Access();
  std::mutex mutex;
  std::set<std::string> secrets{access.apiKey};
  server.Backend().EditLoginReplies([&](LoginResponse& reply) {
    const std::lock_guard lock(mutex);
    secrets.insert({reply.sessionID, reply.authToken, reply.deviceToken});
    reply.debugPanel = true;
  });
  const auto certificate = server.DataDir() / "backend.pem";
  WriteFileAtomically(certificate, access.trustedCertificates);

  const test::Installation game;
  game.Store({{"Level", 2}});
  std::vector<std::string> texts;
  // The first run is given the tokens, and the second logs in with them.
  for (const char* level : {"levels/03", "levels/04"}) {
    const auto run = test::StartPlaying("tow-puzzle", game.DataDir(),
                                        test::kReachLevel + "wait-log \"Main finalized initialization.\"\n" +
                                            test::WinningSteps(level) + "pause",
                                        {"--backend", access.domain, "--backend-ca", certificate},
                                        {"KESTO_API_KEY=" + access.apiKey});
    ASSERT_EQ(run->Wait(), 0) << run->Output();
    texts.push_back(run->Output());
  }
  server.Quit();
  secrets.erase("");
  EXPECT_GE(secrets.size(), 5u);

  texts.push_back(ReadFile(server.DataDir() / "services/backend.jsonl").value());
  for (const auto& file : game.Files()) texts.push_back(ReadFile(game.DataDir() / file).value());
  // A value may lie across two pages of the database.
  for (const auto& [key, value] : test::ReadStoredPreferences(game.DataDir())) texts.push_back(value);
  for (const char* module : {"settings/modules/advertisement", "settings/modules/attribution"}) {
    const Json settings = LoadAsset<Json>(module).flatten();
    for (const auto& [name, value] : settings.items()) {
      const bool isSecret = name.ends_with("ApplicationKey") || name.ends_with("AppKey") ||
                            name.ends_with("Signature") || name.ends_with("appToken");
      if (isSecret) secrets.insert(value.get<std::string>());
    }
  }
  for (const std::string& secret : secrets) {
    for (const std::string& text : texts) {
      EXPECT_EQ(text.find(secret), std::string::npos) << secret << " is in " << text.substr(0, 80);
    }
  }
}

TEST(NamedBackend, RefusesOptionsThatCannotWork) {
  const test::TempDir folder;
  const auto notes = folder.Path() / "notes.txt";
  WriteFileAtomically(notes, "no certificate");
  for (const Options& options :
       {Options{.backend = "https://example.com"}, Options{.backend = "user@example.com"},
        Options{.backend = "example.com:99999"}, Options{.backend = "example.com:"},
        Options{.backend = "::1"}, Options{.backend = "[::1"},
        Options{.backend = "localhost:1", .backendCa = notes}, Options{.backendCa = notes}}) {
    EXPECT_THROW(test::SdkWorld({.options = options}), ConfigError) << options.backend;
  }
}

}  // namespace
}  // namespace kesto
