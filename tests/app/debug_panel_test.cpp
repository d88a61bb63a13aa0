/*
 * Runs the puzzle and the example with the debug panel switched on, and judges them by exit status
 * and by their log or output.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/process.h"

namespace kesto::test {
namespace {

TEST(DebugPanel, ATesterVisitsEveryPageDuringAGame) {
  const TempDir data;
  const auto remote = data.Path() / "remote.json";
  WriteFileAtomically(remote, R"({"interstitialAfterLevel": 5, "summerSale": 30})");
  const auto run =
      StartPlaying("tow-puzzle", data.Path(), ReadFile(TestData("scripts/debug_panel.script")).value(),
                   {"--debug-panel", "--remote-config", remote});
  EXPECT_EQ(run->Wait(), 0) << run->Output();
  // Status 0 alone would not rule out an exception that the game logged and survived.
  EXPECT_FALSE(LogFileContains(data.Path(), "[Exception]"));
}

TEST(DebugPanel, OpensOverTheExampleToo) {
  const TempDir data;
  const auto run = StartPlaying("kesto-example", data.Path(),
                                "tap-text \"Accept\"\ntap-object \"DebugPanelToggle\"\nwait-text \"IDFA:\"",
                                {"--debug-panel"});
  EXPECT_EQ(run->Wait(), 0);
  // A run that ends with status 0 still fails here if it prints anything.
  EXPECT_EQ(run->Output(), "");
}

}  // namespace
}  // namespace kesto::test
