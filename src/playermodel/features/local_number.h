#pragma once

#include <string>

namespace kesto {

// The number as the device's language ("en", "fi-FI") writes it: seven significant digits at most, an
// exponent where the number is very large or small ("1E-05"), and a decimal comma where that is the custom.
std::string ToLocalNumber(float number);

}  // namespace kesto
