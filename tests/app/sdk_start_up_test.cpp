#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "support/process.h"

namespace kesto::test {
namespace {

constexpr char kWaitUntilStarted[] = "wait-log \"Main finalized initialization.\"";

TEST(SdkStartUp, ASecondRunLoadsTheRecordsAndContinuesTheSession) {
  for (const char* program : {"tow-puzzle", "kesto-example"}) {
    const TempDir data;
    const auto sessionAfter = [&](const std::string& script) {
      const auto run = StartPlaying(program, data.Path(), script);
      EXPECT_EQ(run->Wait(), 0);
      EXPECT_EQ(run->Output(), "");
      return Json::parse(ReadStoredPreferences(data.Path()).at("tracking_data")).at("_sessionID");
    };
    const Json first = sessionAfter(std::string("tap-text \"Accept\"\n") + kWaitUntilStarted);
    EXPECT_NE(first, 0);
    EXPECT_EQ(sessionAfter(kWaitUntilStarted), first) << program;
  }
}

TEST(SdkStartUp, ARemoteConfigFileThatIsNoObjectIsABadOption) {
  const TempDir data;
  WriteFileAtomically(data.Path() / "remote.json", "{\"cut");
  const auto run =
      StartPlaying("tow-puzzle", data.Path(), "wait 1", {"--remote-config", data.Path() / "remote.json"});
  EXPECT_EQ(run->Wait(), 2);
  EXPECT_THAT(run->Output(), testing::HasSubstr("remote.json"));
}

}  // namespace
}  // namespace kesto::test
