/*
 * Names the fields under which a system notification is written to JSON and read back.
 */
#include "services/notifications/notification_service.h"

#include "engine/storage/json.h"

namespace kesto {

void SystemNotification::Describe(Fields& fields) {
  fields("id", id);
  fields("channel", channel);
  fields("title", title);
  fields("text", text);
  fields("fireTime", fireTime);
}

}  // namespace kesto
