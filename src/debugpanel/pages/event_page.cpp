/*
 * Keeps a list of recent analytics events with their latest outcome, and turns it into rows and
 * counters. Platform callbacks only queue work, which then changes the list on the main thread:
 * Add appends an event, and QueueOutcome retitles events found by replay id. Both leave
 * UpdateRequired set, and OnUpdate later refreshes the marked events. Since only main-thread work
 * touches the list, the index and the counters, they need no lock.
 */
#include "debugpanel/pages/event_page.h"

#include <algorithm>

#include "debugpanel/pages/row_feed.h"
#include "engine/base/enum_names.h"
#include "platform/client/kesto_platform_client.h"
#include "platform/client/request_handlers.h"
#include "platform/kesto_platform.h"
#include "services/backend/receipts.h"

namespace kesto::debugpanel {
namespace {

std::string Colored(EventPageElement::EventState state, std::string_view text) {
  // Indexed by the state's number, so the colours must stay in the order of EventState: Request,
  // Success, Fail.
  constexpr std::string_view kColors[] = {"#00ffffff", "#00ff00ff", "#ff0000ff"};
  return fmt::format("<color={}>{}</color>", kColors[static_cast<int>(state)], text);
}

std::string TitleOf(std::string_view eventName, EventPageElement::EventState state,
                    std::string_view verdict) {
  return fmt::format("Analytics Event :{} {}", eventName, Colored(state, verdict));
}

}  // namespace

void EventEntryElement::SetContent(const AnalyticsData& data) {
  std::string text;
  for (const auto& [key, value] : data) text += fmt::format("\r[{}, {}]", key, PrintableValue(key, value));
  contentText->SetText(std::move(text));
}

// Overwrites an outcome that was not yet refreshed. A failure followed by a success before the
// next refresh is counted as a success only.
void EventPageElement::Event::ScheduleForUpdate(std::string title, EventState state) {
  Title = std::move(title);
  State = state;
  UpdateRequired = true;
}

void EventPageElement::Init() {
  KestoPlatformClient::RequestSucceededEvent->Add(this, &EventPageElement::OnRequestSucceeded);
  KestoPlatformClient::RequestFailedEvent->Add(this, &EventPageElement::OnRequestFailed);
  // Listening starts before the pending events are read, so none slips in between. One that
  // arrives both ways is dropped by Add through its replay id.
  KestoPlatform::AnalyticsEventRequested->Add(this, &EventPageElement::OnEventRequested);
  // Through the queue, where the platform may still have to strike off events whose success is already past.
  KestoPlatform::RunFromMainThread(Listener<>(this, [this] {
    for (const AnalyticsEvent& event : KestoPlatform::PendingAnalyticsEvents()) Add(event);
  }));
}

void EventPageElement::OnEventRequested(const AnalyticsEvent& event) {
  // Captures a copy of the event, since the reference may be gone when the queued work runs.
  KestoPlatform::RunFromMainThread(Listener<>(this, [this, event] { Add(event); }));
}

void EventPageElement::OnRequestSucceeded(const RequestHandler& request) {
  QueueOutcome(request, EventState::Success, "Successful");
}

void EventPageElement::OnRequestFailed(const RequestHandler& request) {
  QueueOutcome(request, EventState::Fail, std::string(EnumName(request.Status())));
}

void EventPageElement::QueueOutcome(const RequestHandler& request, EventState state, std::string verdict) {
  // Other kinds of request raise these events too, and carry no analytics events to retitle.
  const auto* batch = dynamic_cast<const TrackAnalyticsEventsRequestHandler*>(&request);
  if (!batch) return;
  // Takes the batch's events by value, because the request need not outlive this call.
  const auto retitle = [this, events = batch->AnalyticsEvents, state, verdict = std::move(verdict)] {
    for (const AnalyticsEvent& event : events) {
      // An event may have been pushed out of the list by newer ones, and its outcome is then
      // ignored.
      if (const auto listed = _byReplayId.find(event.replay_id); listed != _byReplayId.end()) {
        listed->second->ScheduleForUpdate(TitleOf(event.name, state, verdict), state);
      }
    }
  };
  KestoPlatform::RunFromMainThread(Listener<>(this, retitle));
}

void EventPageElement::Add(const AnalyticsEvent& event) {
  // A cached event that is sent again keeps its replay id.
  if (_byReplayId.contains(event.replay_id)) return;
  _events.push_back({.replayId = event.replay_id,
                     .data = event.data,
                     .Title = TitleOf(event.name, EventState::Request, "Requested")});
  // The pointer stays good because a deque does not move its elements on push_back or pop_front. A
  // vector here would leave the index dangling.
  _byReplayId[event.replay_id] = &_events.back();
  if (_events.size() <= kMaxRows) return;

  // The counters are of the whole run, so they include an event that leaves before it was ever shown.
  Count(_events.front());
  // The index entry has to go first, as both its key and its target are in the event about to be
  // popped.
  _byReplayId.erase(_events.front().replayId);
  _events.pop_front();
}

void EventPageElement::OnUpdate() {
  // New events start with UpdateRequired set, so this lets them through as well as changed ones.
  if (std::ranges::none_of(_events, &Event::UpdateRequired)) return;
  FeedRows(*list, [this] {
    for (Event& event : _events) Refresh(event);
  });
  ShowCounters();
}

void EventPageElement::Refresh(Event& event) {
  if (!event.UpdateRequired) return;
  // Must run before the flags below change: Count reads Instantiated to tell a first showing and
  // UpdateRequired to tell a fresh outcome.
  Count(event);
  // The row and its content are made at the first refresh only; later refreshes just change the
  // title.
  if (!std::exchange(event.Instantiated, true)) {
    event.row = rowTemplate(list->Content());
    event.row->SetContent(event.data);
  }
  event.row->SetTitle(event.Title);
  event.UpdateRequired = false;
}

// Counts what has happened to the event since it was last refreshed.
void EventPageElement::Count(const Event& event) {
  // An event answered before its first refresh adds one to the requests and one to its outcome in
  // the same call. One that was shown as failed and later succeeds adds to both outcomes, so these
  // can sum to more than the requests.
  if (!event.Instantiated) ++_requested;
  if (event.UpdateRequired && event.State == EventState::Success) ++_successful;
  if (event.UpdateRequired && event.State == EventState::Fail) ++_failed;
}

void EventPageElement::ShowCounters() {
  requestsText->SetText(fmt::format("{} : {}", Colored(EventState::Request, "Requests"), _requested));
  successfulText->SetText(fmt::format("{} : {}", Colored(EventState::Success, "Successful"), _successful));
  failedText->SetText(fmt::format("{} : {}", Colored(EventState::Fail, "Fails"), _failed));
}

}  // namespace kesto::debugpanel
