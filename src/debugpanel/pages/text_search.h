#pragma once

#include <string_view>

namespace kesto::debugpanel {

enum class StringComparison { Ordinal, CurrentCultureIgnoreCase };

struct Extensions {
  // Both texts are UTF-8. Ignoring case holds beyond ASCII.
  static bool CaseInsensitiveContains(
      std::string_view text, std::string_view value,
      StringComparison comparison = StringComparison::CurrentCultureIgnoreCase);
};

}  // namespace kesto::debugpanel
