// An analytics event as the cache stores it: its six values, then which of them are set.
#pragma once

#include "engine/storage/json.h"
#include "services/backend/morvo_fwd.h"

namespace kesto::morvo {

void WriteJson(Json& target, const AnalyticsEvent& event);
void ReadJson(const JsonSource& source, AnalyticsEvent& event);

}  // namespace kesto::morvo
