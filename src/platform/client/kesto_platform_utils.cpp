/*
 * Formats an analytics event as readable text: a header with its name, replay id, time and
 * session, then one quoted line for each data entry, its value passed through PrintableValue.
 */
#include "platform/client/kesto_platform_utils.h"

#include <fmt/format.h>
#include <morvo/morvo_types.h>

#include "engine/base/text.h"
#include "services/backend/receipts.h"

namespace kesto {

std::string KestoPlatformUtils::ToPrettyString(const AnalyticsEvent& event) {
  std::string text =
      fmt::format("[AnalyticsEvent] {} {}:\ntimestamp: {}\noffline: {}\ngameSessionId: {}", event.name,
                  event.replay_id, event.timestamp, BoolText(event.isOffline), event.gameSessionID);
  for (const auto& [key, value] : event.data) {
    text.append("\n\"").append(key).append("\" : \"").append(PrintableValue(key, value)).append("\"");
  }
  return text;
}

}  // namespace kesto
