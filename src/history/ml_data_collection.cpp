#include "history/ml_data_collection.h"

#include "engine/base/text.h"
#include "history/compact_reader.h"

namespace kesto {
namespace {

constexpr std::string_view kRecordHead = R"({"_entries":[)";
constexpr std::string_view kRecordTail = "]}";

struct ListedEntry {
  std::string guid;
  std::vector<std::string> tags;

  void Describe(auto& fields) {
    fields("_entryGUID", guid);
    fields("_detailTags", tags);
  }
};

struct Listing {
  std::vector<ListedEntry> entries;

  void Describe(auto& fields) { fields("_entries", entries); }
};

std::string ListedText(const CollectionEntry& entry) {
  return ToJson(ListedEntry{entry.EntryGUID(), entry.DetailTags()});
}

}  // namespace

MLDataCollection MLDataCollection::FromRecord(std::string record) {
  MLDataCollection collection;
  for (auto& [guid, tags] : CompactReader::Parse<Listing>(record).entries) {
    collection._entries.emplace_back(guid.empty() ? NewGuid() : std::move(guid), std::move(tags));
  }
  // The stored text can be appended to only if it ends as we would have ended it.
  const CollectionEntry* last = collection.LastEntry();
  if (last && record.ends_with(ListedText(*last).append(kRecordTail))) {
    collection._record = std::move(record);
    collection.NoteRecorded();
  }
  return collection;
}

void MLDataCollection::SetEntries(std::deque<CollectionEntry> entries) {
  _entries = std::move(entries);
  _record.clear();
}

CollectionEntry& MLDataCollection::AddEntry(CollectionEntry entry) {
  entry.SaveDetails();
  return _entries.emplace_back(std::move(entry));
}

int MLDataCollection::LoadEntries() {
  int characters = 0;
  for (CollectionEntry& entry : _entries) characters += entry.LoadDetails();
  return characters;
}

void MLDataCollection::SaveEntries() const {
  for (const CollectionEntry& entry : _entries) entry.SaveDetails();
}

bool MLDataCollection::UpdateRecord() {
  // A repair can give the current entry a tag that its part of the text lacks.
  const bool stale =
      _record.empty() ||
      (_recordedEntries > 0 && _entries[_recordedEntries - 1].DetailTags().size() != _recordedTagsOfLast);
  if (stale) {
    _record = kRecordHead;
    _recordedEntries = 0;
  } else if (_recordedEntries < _entries.size()) {
    _record.resize(_record.size() - kRecordTail.size());
  } else {
    return false;
  }
  for (size_t i = _recordedEntries; i < _entries.size(); ++i) {
    if (i > 0) _record += ',';
    _record += ListedText(_entries[i]);
  }
  _record += kRecordTail;
  NoteRecorded();
  return true;
}

void MLDataCollection::NoteRecorded() {
  _recordedEntries = _entries.size();
  _recordedTagsOfLast = _entries.empty() ? 0 : _entries.back().DetailTags().size();
}

}  // namespace kesto
