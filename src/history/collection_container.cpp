#include "history/collection_container.h"

#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "history/ml_data_detail.h"

namespace kesto {

void BaseCollectionContainer::SetCollection(MLDataCollection collection) {
  _collection = std::move(collection);
  _replaced = true;
}

CollectionEntry BaseCollectionContainer::CreateEntry() const {
  CollectionEntry entry;
  AddDetails(entry);
  return entry;
}

int BaseCollectionContainer::Load() {
  const std::string_view key = ContainerKey();
  // The history is the bulk of the preferences and grows with play; on a full disk it waits for room, so that
  // what the player has is stored without it.
  Prefs().StoreLast(std::string(key));
  Prefs().StoreLast(MLDataDetail::kStorageKeyPrefix);
  if (Prefs().Has(key)) {
    try {
      std::string record = Prefs().GetString(key);
      const auto characters = static_cast<int>(key.size() + record.size());
      _collection = MLDataCollection::FromRecord(std::move(record));
      return characters + _collection.LoadEntries();
    } catch (const JsonError& error) {
      Prefs().KeepAside(key, error.what());
    }
  }
  _collection = {};
  AppendEntry();
  Save();
  return 0;
}

void BaseCollectionContainer::Save() {
  // The key is missing after a reset of all preferences.
  if (_collection.UpdateRecord() || _replaced || !Prefs().Has(ContainerKey())) {
    Prefs().SetString(ContainerKey(), _collection.Record());
  }
  _replaced = false;
}

CollectionEntry& BaseCollectionContainer::CurrentEntry() {
  CollectionEntry* entry = _collection.LastEntry();
  if (!entry) return AppendEntry();
  AddDetails(*entry);
  return *entry;
}

CollectionEntry& BaseCollectionContainer::AppendEntry() { return _collection.AddEntry(CreateEntry()); }

void BaseCollectionContainer::Store(const CollectionEntry& entry) {
  entry.SaveDetails();
  Save();
}

}  // namespace kesto
