#pragma once

#include <string_view>

#include "engine/base/log.h"
#include "engine/storage/preferences.h"

namespace kesto::tow {

// The stored integer of that key as an index among `count` entries: 0, with a warning, when it is none.
inline int StoredIndex(std::string_view key, size_t count) {
  const int index = Prefs().GetInt(key);
  if (index >= 0 && static_cast<size_t>(index) < count) return index;
  Log::Warning("The stored {} {} is not among the {} entries; using the first.", key, index, count);
  return 0;
}

}  // namespace kesto::tow
