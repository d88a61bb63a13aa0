/*
 * Writes to the log, runs frames and reads back the texts of the page's rows. The fixture holds a
 * world and one page on a bare canvas, and typed or tapped input goes through scripts that the
 * world plays. Rows are read after a frame has run, so a test writes, steps and then looks. The
 * last test calls the text search directly, with no page.
 */
#include "debugpanel/pages/log_page.h"

#include <thread>

#include <gmock/gmock.h>

#include "debugpanel/pages/row_feed.h"
#include "debugpanel/pages/text_search.h"
#include "engine/ui/builders.h"
#include "engine/ui/hit_test.h"
#include "support/log_guard.h"
#include "support/panel_world.h"

namespace kesto::debugpanel {
namespace {

using namespace test;
using namespace testing;

// The page alone, so that nothing but the test writes to the log.
class LogPage : public Test {
 protected:
  LogPage() {
    RegisterTemplates();
    page = Scene().Instantiate("AdminPanel/LogPage", &ui::CreateCanvas("Canvas")).Get<LogPageElement>();
    page->Init();
  }

  std::vector<std::string> Rows() {
    world.Step();
    return TextsUnder(page->list->Content());
  }

  // The field is emptied first because typing adds to what it holds, and a second search would
  // otherwise run for both words joined.
  void SearchFor(const std::string& filter) {
    Scene().Find<ui::TextField>()->SetText("");
    world.Play("tap-object \"Log Search\"\ntype \"" + filter + "\"\nkey Return");
  }

  void WriteLines(int from, int to) {
    for (int i = from; i <= to; ++i) Log::Info("line {}.", i);
    world.Step();
  }

  World world;
  Ref<LogPageElement> page;
};

TEST_F(LogPage, ColoursTheMainThreadsMessagesByType) {
  AllowErrors("typed");
  for (const LogType type : EnumValues<LogType>()) Log::Write(type, "typed");
  std::thread([] { Log::Info("from a worker"); }).join();
  // The worker's line is missing although its thread has been joined, so it is left out for its
  // thread and not for being late.
  EXPECT_THAT(Rows(),
              ElementsAre("<color=red>Error: </color>\ntyped\n", "<color=cyan>Assert: </color>\ntyped\n",
                          "<color=yellow>Warning: </color>\ntyped\n", "<color=green>Log: </color>\ntyped\n",
                          "<color=red>Exception: </color>\ntyped\n"));
}

TEST_F(LogPage, ASearchLooksAtMessagesAndHoldsNewOnesBack) {
  AllowErrors("plain");
  Log::Info("an ERRand");
  Log::Error("plain");
  Log::Error("plain");
  SearchFor("err");
  Log::Info("late err");
  // The two errors are not found though their rows start with Error, so the label is no part of
  // the search. The late line matches, but it came in after the search began.
  EXPECT_THAT(Rows(), ElementsAre(HasSubstr("ERRand")));
  SearchFor("PLAIN");
  EXPECT_THAT(Rows(), ElementsAre(HasSubstr("plain"), HasSubstr("plain")));
  world.Play("tap-object \"Clear Search\"");
  Log::Info("after");
  // Clearing brings back the held line too: ERRand, plain twice, late err and after make five.
  EXPECT_THAT(Rows(), SizeIs(5));
}

TEST_F(LogPage, AClickShowsWhereTheMessageWasWritten) {
  Log::Info("traced");
  page->OnLogMessageReceived("traceless", {}, LogType::Log);
  world.Play("tap-text \"traced\"\nwait-text \"Stack trace\"");
  // GoogleTest forms this class name from the suite and test names, so renaming the test changes
  // the expected frame.
  EXPECT_THAT(page->stackTraceText->Text(),
              StartsWith("debugpanel::LogPage_AClickShowsWhereTheMessageWasWritten_Test::TestBody\n"));
  world.Play("tap-text \"traceless\"");
  EXPECT_EQ(page->stackTraceText->Text(), "");
}

TEST_F(LogPage, FollowsTheNewestRowsUnlessTheReaderHasScrolledUp) {
  WriteLines(1, 2100);
  // Read without Rows(), which would run another frame and add more rows.
  EXPECT_THAT(TextsUnder(page->list->Content()), SizeIs(kRowsPerFrame));
  world.Step(kMaxRows / kRowsPerFrame);
  EXPECT_THAT(Rows().front(), HasSubstr("line 101."));
  EXPECT_TRUE(ui::IsTextVisible("line 2100."));
  EXPECT_LT(ui::VisibleTexts().size(), 30);

  world.Play("wheel 0.5 0.5 20");
  const auto beingRead = ui::VisibleTexts();
  EXPECT_FALSE(ui::IsTextVisible("line 2100."));
  // Fifty more lines push out the fifty oldest rows, yet the reader's view must stay on the same
  // texts.
  WriteLines(2101, 2150);
  EXPECT_THAT(Rows(), SizeIs(kMaxRows));
  EXPECT_EQ(ui::VisibleTexts(), beingRead);

  world.Play("drag 0.5 0.9 0.5 0.2");
  EXPECT_NE(ui::VisibleTexts(), beingRead);
}

TEST(TextSearch, IgnoresCaseBeyondAsciiAndSurvivesBrokenText) {
  // Case is folded for letters such as Ä, but an accent still counts. The third text has a stray
  // byte and a cut-off UTF-8 sequence, and the match between them must still be found.
  const std::tuple<const char*, const char*, bool> cases[] = {{"Päivää", "PÄIVÄ", true},
                                                              {"paiva", "päivä", false},
                                                              {"a\xFF Err\xC3", "err", true},
                                                              {"", "", true},
                                                              {"", "a", false}};
  for (const auto& [text, value, found] : cases)
    EXPECT_EQ(Extensions::CaseInsensitiveContains(text, value), found) << text;
  EXPECT_FALSE(Extensions::CaseInsensitiveContains("Err", "err", StringComparison::Ordinal));
}

}  // namespace
}  // namespace kesto::debugpanel
