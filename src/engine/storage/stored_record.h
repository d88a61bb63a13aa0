#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/json.h"
#include "engine/storage/preferences.h"

namespace kesto {

// The record stored as JSON under the key. Nothing when there is none, and when the text is not JSON of
// its type: that text is kept aside, with an error line.
template <class T>
std::optional<T> LoadRecord(std::string_view key) {
  if (!Prefs().Has(key)) return std::nullopt;
  try {
    return FromJson<T>(Prefs().GetString(key));
  } catch (const JsonError& error) {
    Prefs().KeepAside(key, error.what());
    return std::nullopt;
  }
}

template <class T>
void StoreRecord(std::string_view key, const T& record) {
  Prefs().SetString(key, ToJson(record));
}

}  // namespace kesto
