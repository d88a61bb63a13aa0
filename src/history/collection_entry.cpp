/*
 * Keeps an entry's details in step with its list of tags, and reads them back from the preferences
 * by GUID and tag.
 */
#include "history/collection_entry.h"

#include "engine/base/text.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"

namespace kesto {

CollectionEntry::CollectionEntry() : _entryGUID(NewGuid()) {}

CollectionEntry::CollectionEntry(std::string guid, std::vector<std::string> detailTags)
    : _entryGUID(std::move(guid)), _detailTags(std::move(detailTags)) {}

void CollectionEntry::Attach(std::unique_ptr<MLDataDetail> detail) {
  const std::string_view tag = detail->DetailTag();
  // A loaded detail's tag is already listed; adding it again would double it and upset the loop in
  // LoadDetails that is walking this list.
  if (std::ranges::find(_detailTags, tag) == _detailTags.end()) _detailTags.emplace_back(tag);
  detail->EntryGUID = _entryGUID;
  _details[SlotOf(tag)] = std::move(detail);
}

void CollectionEntry::SaveDetails() const {
  for (const auto& detail : _details) {
    if (detail) detail->Save();
  }
}

int CollectionEntry::LoadDetails() {
  _details = {};
  size_t characters = 0;
  for (const std::string& tag : _detailTags) {
    const std::string key = MLDataDetail::StorageKey(_entryGUID, tag);
    const std::string record = Prefs().GetString(key);
    characters += key.size() + record.size();
    try {
      // A record that fails to parse leaves its slot null and its tag listed, and the loop goes on
      // to the next tag.
      if (auto detail = MLDataDetail::Resolve(tag, record)) Attach(std::move(detail));
    } catch (const JsonError& error) {
      Prefs().KeepAside(key, error.what());
    }
  }
  return static_cast<int>(characters);
}

}  // namespace kesto
