/*
 * Turns a request queue into JSON text and back, holding the queue's mutex throughout each
 * direction. Each request becomes a StoredRequest with a JSON text of its own, and the queue is an
 * array of those texts, so reading parses twice: first the array, then each string in it.
 */
#include "platform/client/request_handlers.h"
#include "platform/client/request_queue.h"
#include "platform/kesto_platform.h"
#include "platform/protocol/analytics_event_json.h"

namespace kesto {
namespace {

// Credentials and session ids are left out, so only an analytics batch can be sent once it is read back.
struct StoredRequest {
  RequestStatus status = RequestStatus::ReadyToSend;
  std::string requestType, requestId;
  std::vector<AnalyticsEvent> events;

  bool IsBatch() const { return requestType == TrackAnalyticsEventsRequestHandler::kRequestType; }
  void Describe(Fields& fields) {
    fields("Status", status);
    fields.Check(!EnumName(status).empty(), "Status", "is no request status");
    fields("RequestType", requestType);
    fields("RequestId", requestId);
    // Depends on requestType, so that field has to come first: on reading, the events are looked
    // for only once the type is known.
    if (IsBatch()) fields("AnalyticsEvents", events);
  }
};

}  // namespace

std::string KestoPlatform::SerializeQueue(const RequestQueue& queue) {
  const std::scoped_lock lock(queue.mutex);
  std::vector<std::string> texts;
  for (const auto& request : queue.requests) {
    StoredRequest stored{request->Status(), request->RequestType, request->RequestId};
    // Other kinds are stored with just their status, type and id.
    if (const auto* batch = dynamic_cast<const TrackAnalyticsEventsRequestHandler*>(request.get())) {
      stored.events = batch->AnalyticsEvents;
    }
    texts.push_back(ToJson(stored));
  }
  return ToJson(texts);
}

void KestoPlatform::DeserializeQueue(const std::string& text, RequestQueue& queue) {
  const std::scoped_lock lock(queue.mutex);
  for (const std::string& json : FromJson<std::vector<std::string>>(text)) {
    auto stored = FromJson<StoredRequest>(json);
    // What is not a batch comes back as a plain RequestHandler, whatever class it had when stored.
    const std::shared_ptr<RequestHandler> request =
        stored.IsBatch() ? std::make_shared<TrackAnalyticsEventsRequestHandler>(std::move(stored.events))
                         : std::make_shared<RequestHandler>();
    request->RequestType = stored.requestType;
    request->RequestId = stored.requestId;
    request->SetRequestStatus(stored.status);
    // Appended behind whatever the queue already holds, in stored order.
    queue.requests.push_back(request);
  }
}

}  // namespace kesto
