/*
 * Exercises the client's request queue: how events are cut into batches, when these are sent, and
 * what follows a failure, an expired session, a timeout or a quit. Tracked events first fill
 * batches that have room, within limits on count, bytes and entries, and the batches go out one by
 * one after a login. Batch sizes come from the backend's record, failures from the log, and times
 * from the run's unscaled clock. Listeners may be called from other threads, so what they share
 * with a test is atomic or guarded by a mutex.
 */
#include <future>
#include <mutex>

#include "engine/base/text.h"
#include "engine/runtime/device.h"
#include "platform/client/queue_executor.h"
#include "platform/client/request_handlers.h"
#include "support/log_guard.h"
#include "support/platform_world.h"

namespace kesto {
namespace {

using testing::ElementsAre;
using Fault = BackendStandIn::Fault;

// Between two requests of one thread. A thread takes its turn at a frame's start, so it may see the clock of
// the frame before or, once the frame has moved it on, its own.
constexpr double kLeastGap = 0.1 - 1.0 / 30 - 1e-6;

class Client : public testing::Test {
 protected:
  // Tracks them with no step in between, so the events meet the queue as it stands at the time of
  // the call.
  static void Track(int count) {
    for (int i = 0; i < count; ++i) KestoPlatform::TrackAnalyticsEvent("event");
  }
  std::vector<int> BatchSizes() { return world.Received<int>("trackEvents", "/count"); }
  // Counted in the log, so clearing the log sets it back to zero.
  int FailedBatches() const { return world.LogCount("[TrackAnalyticsEvent Result] [FAIL]"); }
  // Waits for one failure more than there are now, and rounds because it is noticed at a frame.
  // The log may not be cleared during the wait.
  long SecondsToNextFailedBatch() {
    const int failures = FailedBatches();
    const double start = Time().Real();
    world.Await([&] { return FailedBatches() > failures; });
    return std::lround(Time().Real() - start);
  }

  test::PlatformWorld world;
};

TEST_F(Client, CutsEventsIntoBatchesAndFirstTopsUpThoseWithRoom) {
  std::vector<AnalyticsEvent> events(25);
  const auto batches = KestoPlatformClient::TrackAnalyticsEvent(events);
  // The call takes the events out of the vector it is given. With the limit at 10 they become
  // batches of 10, 10 and 5.
  EXPECT_TRUE(events.empty());
  ASSERT_EQ(batches.size(), 3);
  EXPECT_EQ(batches[2]->AnalyticsEvents.size(), 5);

  // Five of the seven fill the last batch and two begin a fourth: 10, 10, 10, 2. Under the new
  // limit of 12, the next three go to the first batches with room, two to the first and one to the
  // second, which gives 12, 11, 10, 2.
  Track(7);
  KestoPlatformConfig::SetMaxAnalyticsEventBatchCount(12);
  Track(3);
  world.LogIn();
  world.AwaitDelivery();
  Track(21);  // The stand-in asks for batches of 20.
  world.AwaitDelivery();
  EXPECT_THAT(BatchSizes(), ElementsAre(12, 11, 10, 2, 20, 1));
}

TEST_F(Client, BatchesStayWithinWhatACallMayCarryAndALargerEventIsDropped) {
  world.LogIn();
  // The text alone takes up the whole limit. The event is dropped within the call, so the warning
  // is there without a step.
  KestoPlatform::TrackAnalyticsEvent("huge", {{"text", std::string(kMaxBatchBytes, 'x')}});
  EXPECT_TRUE(world.Logged("[KESTO-PLATFORM] The event \"huge\" is dropped", LogType::Warning));
  // The size decides here and not the count: the eight events make batches of 3, 3 and 2, far
  // below the 20 events allowed.
  for (int i = 0; i < 8; ++i)
    KestoPlatform::TrackAnalyticsEvent("large", {{"text", std::string(1 << 20, 'x')}});
  KestoPlatform::TrackAnalyticsEvent("small");
  world.AwaitDelivery();
  // Three of a mebibyte fill a batch; the small one still fits into the first.
  EXPECT_THAT(BatchSizes(), ElementsAre(4, 3, 2));
  EXPECT_EQ(world.ReceivedEvents().size(), 9);
}

TEST_F(Client, AnEventAsLargeAsACallMayCarryArrivesAndAByteMoreIsDropped) {
  world.Initialize({});
  world.LogIn();
  AnalyticsEvent edge;
  edge.__set_name("edge");
  edge.__set_replay_id(NewGuid());
  edge.__set_data({{"text", ""}});
  // What the limit leaves for the text once the other parts of the event are encoded. The id needs
  // its real length for this, which is why a new one is made.
  const size_t room = kMaxBatchBytes - EncodedSize(edge);
  // The larger one comes first and is dropped; the other fills the call to the last byte and
  // arrives.
  for (const size_t size : {room + 1, room}) {
    KestoPlatform::TrackAnalyticsEvent("edge", {{"text", std::string(size, 'x')}});
  }
  EXPECT_EQ(world.LogCount("[KESTO-PLATFORM] The event \"edge\" is dropped", LogType::Warning), 1);
  world.AwaitDelivery();
  EXPECT_THAT(BatchSizes(), ElementsAre(1));
}

// The backend reads at most 4096 entries of a list or a map, and refuses the whole call otherwise.
TEST_F(Client, NoCallCarriesMoreEntriesThanTheBackendReads) {
  world.Initialize({});
  // The backend asks for more than it reads, so the client has to stay at 4096 by itself.
  world.Backend().EditLoginReplies([](LoginResponse& reply) { reply.batchSize = 5000; });
  world.LogIn();
  for (const int entries : {4095, 4096, 4097}) {
    AnalyticsData data;
    for (int i = 0; i < entries; ++i) data[std::to_string(i)] = "v";
    KestoPlatform::TrackAnalyticsEvent(std::to_string(entries), std::move(data));
  }
  EXPECT_TRUE(
      world.Logged("[KESTO-PLATFORM] The event \"4097\" is dropped: its 4097 entries are more than the 4096 "
                   "a call may carry",
                   LogType::Warning));
  world.AwaitDelivery();
  EXPECT_THAT(world.ReceivedEvents(), ElementsAre("4095", "4096"));

  for (const int events : {4095, 4096, 4097}) {
    Track(events);
    world.AwaitDelivery();
  }
  // The 2 stands for the two events with 4095 and 4096 entries: the limit holds for each map and
  // not for their sum. Of the 4097 single events, 4096 fill one call and the last needs another.
  EXPECT_THAT(BatchSizes(), ElementsAre(2, 4095, 4096, 4096, 1));
}

TEST_F(Client, ABacklogReplayedAfterALoginIsSentInCallsTheBackendReads) {
  world.Initialize({});
  // Tracked without a login, so they pass to the next run through the preferences. There 4200
  // events are cut into 4096 and 104.
  Track(4200);
  world.Restart();
  world.Initialize({});
  world.Backend().EditLoginReplies([](LoginResponse& reply) { reply.batchSize = 5000; });
  world.LogIn();
  world.AwaitDelivery();
  EXPECT_THAT(BatchSizes(), ElementsAre(4096, 104));
}

TEST_F(Client, NewEventsJoinAFailedBatchThatWaitsForItsRetry) {
  world.Backend().EditLoginReplies([](LoginResponse& reply) { reply.batchSize = 4; });
  world.LogIn();
  world.Backend().SetFault(Fault::Decline);
  Track(3);
  // Waits until the batch of three has failed. One of the next three events then fills it up to
  // four, and the other two form a batch of their own.
  SecondsToNextFailedBatch();
  Track(3);
  world.Backend().SetFault(Fault::None);
  world.AwaitDelivery();
  EXPECT_THAT(BatchSizes(), ElementsAre(4, 2));
}

TEST_F(Client, BacksOffUpTo16SecondsAndOnlyADeliveryResetsThat) {
  test::AllowErrors("Login attempt ");
  world.LogIn();
  for (const Fault fault : {Fault::ServerError, Fault::Garbage, Fault::Decline}) {
    world.Backend().SetFault(fault);
    Track(1);
    // The first attempt comes at once, and the delay then doubles from 1 second and stays at 16.
    for (const int seconds : {0, 1, 2, 4, 8, 16, 16}) EXPECT_EQ(SecondsToNextFailedBatch(), seconds);
    world.Backend().SetFault(Fault::None);
    world.AwaitDelivery();
    // Each round starts from 0 again because the batch before it was delivered; the change of
    // fault alone would not do that.
    world.ClearLog();
  }
  EXPECT_EQ(world.ReceivedEvents().size(), 3);
}

TEST_F(Client, FailingBatchesKeepOneChainOfLoginRetriesGoing) {
  test::AllowErrors("Login attempt ");
  world.LogIn();
  world.ClearLog();
  // With no network both the batch and the login fail. The failing batches go on alongside the
  // login's retries and must not start further ones: a second chain would raise the count above
  // eight.
  ThisDevice().reachability = Reachability::NotReachable;
  Track(1);
  world.Run(200);
  EXPECT_GT(FailedBatches(), 10);
  // After 1, 3, 7, 15, 31, 63, 127 and 191 seconds.
  EXPECT_EQ(world.LogCount("[LOGIN] Attempting Login."), 8);
}

TEST_F(Client, SendsABatchAtMostEvery100MsOfTheRunsClockWithFramesOrWithout) {
  world.Backend().EditLoginReplies([](LoginResponse& reply) { reply.batchSize = 4; });
  world.LogIn();
  world.AwaitDelivery();
  struct Deliveries {
    std::mutex mutex;
    std::vector<double> times;
    std::promise<void> fourth;
  };
  // Held by the listener as well, so the record lives as long as the listener can be called.
  const auto deliveries = std::make_shared<Deliveries>();
  KestoPlatformClient::RequestSucceededEvent->Add([deliveries](const RequestHandler& request) {
    // The event is raised for other kinds of request too, and those must not count as deliveries.
    if (!dynamic_cast<const TrackAnalyticsEventsRequestHandler*>(&request)) return;
    const std::scoped_lock lock(deliveries->mutex);
    deliveries->times.push_back(Time().Real());
    // Tests for exactly four, because a promise can be fulfilled once and a second set_value would
    // throw.
    if (deliveries->times.size() == 4) deliveries->fourth.set_value();
  });
  Track(12);
  world.AwaitDelivery();
  {
    // Held within this block only. The listener needs the same mutex to record the fourth
    // delivery, which is awaited further down.
    const std::scoped_lock lock(deliveries->mutex);
    const std::vector<double>& times = deliveries->times;
    ASSERT_EQ(times.size(), 3);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], kLeastGap) << i;
  }

  Track(1);
  // As for a phone in a pocket: time goes by, and no frame comes.
  Time().Skip(1);
  // Limits the wait in real time, so that a batch that is never sent fails the test instead of
  // blocking it.
  EXPECT_EQ(deliveries->fourth.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST_F(Client, AnExpiredSessionHoldsTheBatchesUntilTheNextLogin) {
  test::AllowErrors("Login attempt ");
  world.LogIn();
  world.Backend().ExpireSessions();
  KestoPlatform::TrackAnalyticsEvent("first");
  SecondsToNextFailedBatch();
  EXPECT_FALSE(KestoPlatformClient::LoggedIn());
  EXPECT_TRUE(world.Logged("[Kesto-Platform] Failed Session Expired"));

  // Now the logins fail. The second event waits during these ten seconds, and since no batch is
  // tried without a session, the count of failed ones stays at 1.
  world.Backend().SetFault(Fault::ServerError);
  KestoPlatform::TrackAnalyticsEvent("second");
  world.Run(10);
  world.Backend().SetFault(Fault::None);
  world.AwaitDelivery();
  EXPECT_EQ(FailedBatches(), 1);
  EXPECT_THAT(world.ReceivedEvents(), ElementsAre("first", "second"));
}

TEST_F(Client, ARefusedBatchIsDroppedForThisRunAndReplayedInTheNext) {
  world.LogIn();
  world.Backend().SetFault(Fault::InvalidCredentials);
  KestoPlatform::TrackAnalyticsEvent("refused");
  // The fault may not end before the refusal is in, or the batch could still get through.
  SecondsToNextFailedBatch();
  world.Backend().SetFault(Fault::None);
  KestoPlatform::TrackAnalyticsEvent("next");
  // Far longer than the 16 seconds between retries, so the refused batch would have been seen
  // again. It stays in the preferences, from where the next run sends it.
  world.Run(30);
  EXPECT_THAT(world.ReceivedEvents(), ElementsAre("next"));

  world.Restart();
  world.LogIn();
  world.AwaitDelivery();
  EXPECT_THAT(world.ReceivedEvents(), ElementsAre("next", "refused"));
}

TEST_F(Client, AHangingCallTimesOutEndsAsUnknownAndIsRetried) {
  world.LogIn();
  EXPECT_FALSE(world.Logged("is timed out"));
  Service<BackendAccess>().requestTimeoutMs = 50;
  world.Backend().SetFault(Fault::Hang);
  Track(1);
  // One frame sends it. With no more frames no retry begins, so the limit can be changed back.
  world.Step();
  // Waits in real time and without frames, so the call ends by its timeout of 50 ms. It then
  // counts as an unknown failure, which is retried.
  ASSERT_TRUE(KestoPlatformClient::WaitUntilIdle(std::chrono::seconds(20)));
  EXPECT_TRUE(world.Logged("TrackAnalyticsEventsRequestHandler is timed out at: "));
  EXPECT_TRUE(world.Logged("[Kesto-Platform] Failed Unknown"));

  // Set back before frames run again, since the retry and the calls after it would otherwise have
  // just 50 ms.
  Service<BackendAccess>().requestTimeoutMs = 30'000;
  world.Backend().SetFault(Fault::None);
  world.AwaitDelivery();
}

TEST_F(Client, QuittingCancelsHangingCallsQuietlyAndKeepsTheirEvents) {
  world.LogIn();
  world.Backend().SetFault(Fault::Hang);
  Track(1);
  // The login was the first call and the hanging batch is the second.
  world.Await([&] { return world.Backend().CallCount() == 2; });
  KestoPlatform::UpdateUserConsent(false, false);  // It waits its turn behind the batch.
  // The first such message comes from the login at the start and the second from the new consent.
  // Quitting thus meets one call under way and one request still waiting.
  world.Await([&] { return world.LogCount("OpenTransportRequestHandler is waiting") == 2; });
  world.Quit();
  EXPECT_TRUE(world.Logged("[EX] The operation was canceled."));
  // The cancelled call is told apart from one that ran out of time, and neither counts as an
  // error.
  EXPECT_FALSE(world.Logged("is timed out"));
  EXPECT_THAT(world.Errors(), testing::IsEmpty());

  world.Restart();
  world.LogIn();
  world.AwaitDelivery();
  EXPECT_THAT(world.ReceivedEvents(), ElementsAre("event"));
}

TEST_F(Client, QueuesOneTransportOpeningAndOneLoginAtATimeAndSendsThemATurnApart) {
  struct Sent {
    std::mutex mutex;
    std::vector<double> times;
  };
  // Listens for success and failure alike, because a bare login request may end either way and its
  // time is needed in both cases.
  const auto sent = std::make_shared<Sent>();
  const auto record = [sent](const RequestHandler&) {
    const std::scoped_lock lock(sent->mutex);
    sent->times.push_back(Time().Real());
  };
  KestoPlatformClient::RequestSucceededEvent->Add(record);
  KestoPlatformClient::RequestFailedEvent->Add(record);
  for (int i = 0; i < 2; ++i) {
    // The second round asks for requests that are already queued and must add nothing, which
    // leaves one of each kind.
    KestoPlatformClient::OpenTransport();
    KestoPlatformClient::Login(LoginRequest());
  }
  world.Initialize();
  world.Run(1);
  EXPECT_EQ(world.LogCount("Open Transport Request Success"), 1);
  // Opening the transport is not a call to the backend, so the login is the one it counts.
  EXPECT_EQ(world.Backend().CallCount(), 1);
  const std::scoped_lock lock(sent->mutex);
  ASSERT_EQ(sent->times.size(), 2);
  EXPECT_GE(sent->times[1] - sent->times[0], kLeastGap);
}

// A caller that hears of a request's end from within it must be able to ask for the next one at once.
TEST_F(Client, ARequestAskedForAsTheLastOfItsKindEndsIsSent) {
  std::atomic<int> transports = 0;
  std::atomic<int> logins = 0;
  KestoPlatformClient::OpenTransportCompletedEvent->Add([&](bool) {
    // Asks again from within the first end only, so the total comes to two instead of an endless
    // chain.
    if (transports++ == 0) KestoPlatformClient::OpenTransport();
  });
  const auto again = [&] {
    if (logins++ == 0) KestoPlatformClient::Login(LoginRequest());
  };
  // Both ends of a login are listened to, as a bare request may succeed or fail.
  KestoPlatformClient::LoginSuccessfulEvent->Add(again);
  KestoPlatformClient::LoginFailedEvent->Add([&](RequestStatus) { again(); });
  KestoPlatformClient::OpenTransport();
  KestoPlatformClient::Login(LoginRequest());
  world.Initialize();
  world.Run(2);
  EXPECT_EQ(transports, 2);
  EXPECT_EQ(logins, 2);
  EXPECT_EQ(world.Backend().CallCount(), 2);
}

TEST_F(Client, DataRequestsWaitForTheFirstLoginAndAreSentOnce) {
  std::vector<std::string> results;
  KestoPlatformClient::DataDownloadRequestCompleted->Add(
      [&](bool ok) { results.push_back(fmt::format("download {}", ok)); });
  KestoPlatformClient::DataRemovalRequestCompleted->Add(
      [&](bool ok) { results.push_back(fmt::format("removal {}", ok)); });
  // Asked for ahead of the login, so the requests have to be kept until there is a session.
  KestoPlatformClient::RequestDataDownload("a@example.com", "555");
  KestoPlatformClient::RequestDataRemoval("b@example.com", "");
  world.LogIn();
  EXPECT_THAT(world.Received<std::string>("dataDownloadRequest", "/phone"), ElementsAre("555"));
  EXPECT_THAT(world.Received<std::string>("dataRemovalRequest", "/email"), ElementsAre("b@example.com"));

  world.Backend().SetFault(Fault::Decline);
  KestoPlatformClient::RequestDataDownload("a@example.com", "");
  world.Step();
  world.Backend().ExpireSessions();
  KestoPlatformClient::RequestDataRemoval("b@example.com", "");
  world.Run(30);
  // Each of the four requests reports one result. The 30 seconds before this would have shown a
  // retry, and unlike batches these requests get none.
  EXPECT_THAT(results, ElementsAre("download true", "removal true", "download false", "removal false"));
  EXPECT_TRUE(world.Logged("Data removal request failed with InvalidSession - Unknown session."));
}

TEST_F(Client, AThrowingListenerEndsTheAnalyticsQueueOnlyUntilTheNextLogin) {
  test::AllowErrors("The backend client's analytics queue ended until the next login: listener");
  world.LogIn();
  KestoPlatformClient::RequestSucceededEvent->Add([](const RequestHandler& request) {
    // Throws after the batch has reached the backend, so the queue ends although the call went
    // well.
    if (!request.RequestType.empty()) throw std::runtime_error("listener");
  });
  for (int i = 0; i < 2; ++i) {
    Track(1);
    world.Run(5);
  }
  // The second event was tracked after the queue had ended and is still waiting. The next login
  // starts the queue again and sends it.
  EXPECT_THAT(BatchSizes(), ElementsAre(1));
  world.LogIn();
  EXPECT_THAT(BatchSizes(), ElementsAre(1, 1));
}

TEST_F(Client, HidesASecretThatTheBackendQuotesInAnError) {
  test::AllowErrors("Login attempt #1 failed.");
  world.LogIn();
  // Keeps a copy of the token from the login just made, then lets the backend quote it in the
  // error that answers the next one. The log must show asterisks in its place.
  world.Backend().EditLoginReplies([token = KestoPlatform::UserLoginData().AuthToken](LoginResponse&) {
    MorvoError error;
    error.__set_params({{"token", token}});
    throw error;
  });
  KestoPlatform::UpdateUserConsent(true, true);
  world.Run(1);
  EXPECT_TRUE(world.Logged("MorvoError(Params: {token: " + std::string(32, '*') + "})"));
}

}  // namespace
}  // namespace kesto
