#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/process.h"

namespace kesto::test {
namespace {

std::string ScriptText(const std::string& name) {
  return ReadFile(TestData("scripts/" + name + ".script")).value();
}

void ExpectPlayed(const std::unique_ptr<Process>& run) {
  EXPECT_EQ(run->Wait(), 0);
  EXPECT_EQ(run->Output(), "");
}

TEST(Playthrough, TheCampaignIsWonByTapsAndEveryLevelPaysOnce) {
  const TempDir data;
  ExpectPlayed(StartPlaying("tow-puzzle", data.Path(), ScriptText("campaign")));
  const auto stored = ReadStoredPreferences(data.Path());
  EXPECT_EQ(stored.at("Level"), "30");
  EXPECT_THAT(std::stoi(stored.at("CoinCount")),
              testing::AllOf(testing::Ge(30 * 100), testing::Lt(30 * 130)));
  EXPECT_THAT(ReadJournal(data.Path(), "mediation", "ShowInterstitialAd").size(),
              testing::AllOf(testing::Ge(1), testing::Le(10)));
}

TEST(Playthrough, ProgressAndCoinsInTheAirOutliveARestartEvenWithoutABackend) {
  const TempDir data;
  const auto play = [&](const std::string& script) {
    const auto run =
        StartPlaying("tow-puzzle", data.Path(), script, {"--backend", "127.0.0.1:1"}, {"KESTO_API_KEY=key"});
    EXPECT_EQ(run->Wait(), 0) << run->Output();
  };
  play(ScriptText("first_level"));
  EXPECT_GE(std::stoi(ReadStoredPreferences(data.Path()).at("CoinCount")), 100);
  play(ScriptText("restart"));
}

TEST(Playthrough, AWithdrawalFromThePausePanelHoldsAtTheNextStart) {
  const TempDir data;
  ExpectPlayed(StartPlaying("tow-puzzle", data.Path(), ScriptText("first_level")));
  ExpectPlayed(StartPlaying("tow-puzzle", data.Path(), ScriptText("consent_withdraw")));
  ExpectPlayed(StartPlaying("tow-puzzle", data.Path(), R"(wait-log "Skipping Kesto consent with false"
                                                          wait-log "[Mopub] Ad Consent Revoked"
                                                          wait-text "Level 2")"));
}

}  // namespace
}  // namespace kesto::test
