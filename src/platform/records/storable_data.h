#pragma once

#include <optional>
#include <string>

#include "platform/records/platform_records.h"

namespace kesto {

// Replaces a stored value that cannot be read by `text` under the key plus ".corrupt". The caller reports it.
void SetAsideCorrupt(const std::string& key, const std::string& text);

// One of the bridge's three records, in memory and in the preferences. Main thread only.
template <class T>
class StorableData {
 public:
  std::optional<T> Data;

  static std::string StorageKey() { return std::string("kesto_platform_").append(T::kTypeName); }

  // The record in memory; a new one when there is none.
  T& Get() { return Data ? *Data : Data.emplace(); }
  // Always replaces Data: with nothing when no record is stored, or when it is unreadable. Such a text is
  // reported and set aside.
  void Load();
  void Save();
};

extern template class StorableData<UserConsentData>;
extern template class StorableData<UserLoginData>;
extern template class StorableData<KestoEventLookup>;

}  // namespace kesto
