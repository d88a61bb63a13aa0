#pragma once

#include <string>

#include "core/util/kesto_extensions.h"

namespace kesto::debugpanel {

// A UTC time as the device's language ("en", "en-GB", "fi-FI") writes a date and a
// time by default: "3/9/2024 5:05:00 PM" in English, "9.3.2024 17.05.00" in Finnish. A language that is not
// known gets the invariant "03/09/2024 17:05:00".
std::string ToLocalDateTime(KestoExtensions::DateTime time);

}  // namespace kesto::debugpanel
