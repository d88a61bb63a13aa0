/*
 * Checks the page that lists analytics events, one row for each, and counts requests, successes
 * and failures. The fixture raises the platform's own events in its place: Request announces an
 * event and Answer reports the outcome of a batch. The page gathers these and shows them as the
 * world steps, so Rows steps before it reads, and Counters should be read after Rows.
 */
#include "debugpanel/pages/event_page.h"

#include <gmock/gmock.h>

#include "debugpanel/pages/row_feed.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/client/request_handlers.h"
#include "platform/kesto_platform.h"
#include "support/panel_world.h"

namespace kesto::debugpanel {
namespace {

using namespace test;
using namespace testing;

// The page alone beside a started SDK that has gone quiet. The test plays the platform's part.
class EventPage : public Test {
 protected:
  // The SDK is started and left to run before the page exists, so its own start-up events leave no
  // rows in the tests.
  EventPage() {
    world.RunUntilStarted();
    world.Run(10);
    SceneObject& canvas = Scene().Create("Canvas");
    canvas.Add<ui::Canvas>();
    page = Scene().Instantiate("AdminPanel/EventPage", &canvas).Get<EventPageElement>();
    page->Init();
  }

  static AnalyticsEvent Request(const std::string& name, AnalyticsData data = {}) {
    AnalyticsEvent event;
    event.name = name;
    // The id depends on the name alone, so a second Request with the same name stands for the same
    // event being sent again.
    event.replay_id = "id of " + name;
    event.data = std::move(data);
    KestoPlatform::AnalyticsEventRequested->Raise(event);
    return event;
  }

  // The status also decides which of the two platform events is raised, so outcome and event
  // agree.
  static void Answer(std::vector<AnalyticsEvent> events, RequestStatus status) {
    TrackAnalyticsEventsRequestHandler batch(std::move(events));
    batch.SetRequestStatus(status);
    const bool succeeded = status == RequestStatus::SuccessCompleted;
    (succeeded ? KestoPlatformClient::RequestSucceededEvent : KestoPlatformClient::RequestFailedEvent)
        ->Raise(batch);
  }

  std::vector<std::string> Rows() {
    world.Step(2);
    return TextsUnder(page->list->Content());
  }

  std::string Counters() const {
    return fmt::format("{}, {}, {}", page->requestsText->PlainText(), page->successfulText->PlainText(),
                       page->failedText->PlainText());
  }

  // The huge load time keeps a mediation load from finishing and sending events during a test.
  SdkWorld world{{.assetPatches = {{"services/mediation", R"({"loadSeconds": 1000000})"}}}};
  Ref<EventPageElement> page;
};

TEST_F(EventPage, OneRowFollowsAnEventThroughFailureAndResending) {
  const AnalyticsEvent event = Request("Buy");
  EXPECT_THAT(Rows(), ElementsAre("Analytics Event :Buy <color=#00ffffff>Requested</color>"));
  Answer({event}, RequestStatus::FailedTimeOut);
  // Sending the event again neither adds a row nor raises the count, and the row shows the failure
  // until an answer comes.
  Request("Buy");
  // A request that tracks no events succeeds here and must leave the row alone.
  KestoPlatformClient::RequestSucceededEvent->Raise(OpenTransportRequestHandler());
  EXPECT_THAT(Rows(), ElementsAre("Analytics Event :Buy <color=#ff0000ff>FailedTimeOut</color>"));
  // The batch also holds an event the page has never seen, which gets no row and no count.
  Answer({AnalyticsEvent(), event}, RequestStatus::SuccessCompleted);
  EXPECT_THAT(Rows(), ElementsAre("Analytics Event :Buy <color=#00ff00ff>Successful</color>"));
  EXPECT_EQ(Counters(), "Requests : 1, Successful : 1, Fails : 1");
}

TEST_F(EventPage, WhileHiddenOnlyTheLatestStateIsKept) {
  page->Object().SetActive(false);
  const AnalyticsEvent event = Request("Buy");
  // The page is hidden, and this failure is replaced before it shows again, so it never reaches
  // the counter.
  Answer({event}, RequestStatus::FailedUnknown);
  Answer({event}, RequestStatus::SuccessCompleted);
  EXPECT_THAT(Rows(), IsEmpty());
  page->Object().SetActive(true);
  EXPECT_THAT(Rows(), ElementsAre(HasSubstr("Successful")));
  EXPECT_EQ(Counters(), "Requests : 1, Successful : 1, Fails : 0");
}

TEST_F(EventPage, AClickUnfoldsTheDataAPairToALine) {
  Request("Buy", {{"price", "5"}, {"item", "hat"}});
  world.Play("tap-text \"Buy\"");
  // Each pair is preceded by a line break, so two pairs take three lines, the first of them empty.
  // The height check below confirms that the label grows to fit them.
  EXPECT_THAT(Rows(), ElementsAre(_, "\r[price, 5]\r[item, hat]"));
  const ui::Label& data = *page->list->Content().GetInChildren<EventEntryElement>()->contentText;
  EXPECT_GT(data.Frame().Size().y, 3 * data.Style().size);
  world.Play("tap-text \"Buy\"");
  EXPECT_THAT(Rows(), SizeIs(1));
}

TEST_F(EventPage, KeepsTheNewestRowsButCountsEveryEvent) {
  const AnalyticsEvent oldest = Request("Shown");
  // This step gives "Shown" its row, while the next event is answered and pushed out before any
  // row for it is drawn.
  world.Step(2);
  Answer({Request("NeverShown")}, RequestStatus::SuccessCompleted);
  // These fill the list by themselves, so both earlier events have to give way and the first row
  // is E1.
  for (size_t i = 1; i <= kMaxRows; ++i) Request(fmt::format("E{}", i));
  Answer({oldest}, RequestStatus::FailedUnknown);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), kMaxRows);
  EXPECT_THAT(rows.front(), HasSubstr(":E1 "));
  EXPECT_TRUE(ui::IsTextVisible(":E2000 "));
  // The two events that were pushed out are still counted, 2 + 2000, and so is the success of the
  // one never shown. The late failure of the oldest is not, as its row is gone.
  EXPECT_EQ(Counters(), "Requests : 2002, Successful : 1, Fails : 0");
}

}  // namespace
}  // namespace kesto::debugpanel
