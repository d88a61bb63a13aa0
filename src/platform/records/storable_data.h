#pragma once

#include <optional>
#include <string>

#include "platform/records/platform_records.h"

namespace kesto {

// One of the bridge's three records, in memory and in the preferences. Main thread only.
template <class T>
class StorableData {
 public:
  std::optional<T> Data;

  static std::string StorageKey() { return std::string("kesto_platform_").append(T::kTypeName); }

  // The record in memory; a new one when there is none.
  T& Get() { return Data ? *Data : Data.emplace(); }
  // Always replaces Data: with nothing when no record is stored, or when it is unreadable, which is logged.
  void Load();
  void Save();
};

extern template class StorableData<UserConsentData>;
extern template class StorableData<UserLoginData>;
extern template class StorableData<KestoEventLookup>;

}  // namespace kesto
