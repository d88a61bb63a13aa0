#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "debugpanel/frame/tab_page.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "services/backend/morvo_fwd.h"

namespace kesto {
class RequestHandler;
}

namespace kesto::debugpanel {

class EventEntryElement : public Behaviour {
 public:
  Ref<ui::Label> titleText, contentText;

  void SetTitle(std::string title) { titleText->SetText(std::move(title)); }
  void SetContent(const AnalyticsData& data);
};

// Follows each analytics event from its request to the backend's answer. It listens all the time, and brings
// its rows and counters up to date while it is shown.
class EventPageElement : public TabPage {
 public:
  enum class EventState { Request, Success, Fail };

  Ref<ui::ScrollView> list;
  ElementTemplate<EventEntryElement> rowTemplate;
  Ref<ui::Label> requestsText, successfulText, failedText;

  void Init() override;
  void ShowCounters();

 private:
  struct Event {
    std::string replayId;
    AnalyticsData data;
    EventState State = EventState::Request;
    std::string Title;
    bool Instantiated = false, UpdateRequired = true;
    Ref<EventEntryElement> row;

    void ScheduleForUpdate(std::string title, EventState state);
  };

  // These three run on any thread, and only queue their work.
  void OnEventRequested(const AnalyticsEvent& event);
  void OnRequestSucceeded(const RequestHandler& request);
  void OnRequestFailed(const RequestHandler& request);
  void QueueOutcome(const RequestHandler& request, EventState state, std::string verdict);

  void Add(const AnalyticsEvent& event);
  void OnUpdate() override;
  void Refresh(Event& event);
  void Count(const Event& event);

  std::deque<Event> _events;  // The newest kMaxRows, oldest first.
  std::unordered_map<std::string, Event*> _byReplayId;
  int _requested = 0, _successful = 0, _failed = 0;
};

}  // namespace kesto::debugpanel
