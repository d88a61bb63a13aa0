#include <csignal>

#include <morvo/morvo_types.h>

#include "engine/base/errors.h"
#include "engine/storage/files.h"
#include "support/platform_world.h"
#include "support/process.h"
#include "support/sdk_world.h"

namespace kesto {
namespace {

std::set<std::string> CachedReplayIds(const std::filesystem::path& dataDir) {
  constexpr std::string_view kPrefix = "kesto_event_";
  std::set<std::string> ids;
  for (const auto& [key, value] : test::ReadStoredPreferences(dataDir)) {
    if (key.starts_with(kPrefix)) ids.insert(key.substr(kPrefix.size()));
  }
  return ids;
}

TEST(NamedBackend, GetsTheEventsOfAKilledGameFromItsNextRun) {
  test::PlatformWorld server;
  const BackendAccess access = server.Backend().Access();
  const test::TempDir folder;
  const auto dataDir = folder.Path() / "game", certificate = folder.Path() / "backend.pem";
  WriteFileAtomically(certificate, access.trustedCertificates);
  const auto play = [&](std::string_view script) {
    return test::StartPlaying("tow-puzzle", dataDir, script, {"--backend", access.domain, "--backend-ca", certificate},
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

TEST(NamedBackend, RefusesOptionsThatCannotWork) {
  const test::TempDir folder;
  const auto notes = folder.Path() / "notes.txt";
  WriteFileAtomically(notes, "no certificate");
  for (const Options& options : {Options{.backend = "https://example.com"}, Options{.backend = "user@example.com"},
                                 Options{.backend = "localhost:1", .backendCa = notes}, Options{.backendCa = notes}}) {
    EXPECT_THROW(test::SdkWorld({.options = options}), ConfigError) << options.backend;
  }
}

}  // namespace
}  // namespace kesto
