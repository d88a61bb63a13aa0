#include "history/ml_data_collection.h"

#include <iterator>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "history/compact_reader.h"
#include "history/ml_data_detail.h"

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

// The longest entry that the writer lists, with the comma before it: a GUID and the tag of every detail type.
constexpr std::string_view kDetailTypeTags[] = {IdentifierDetail::DefaultDetailTag,
                                                TimeDetail::DefaultDetailTag, LevelDetail::DefaultDetailTag,
                                                AdvertisementDetail::DefaultDetailTag};
constexpr size_t kGuidLength = 36;
constexpr size_t kLongestListedEntry = [] {
  size_t length = std::string_view(R"(,{"_entryGUID":"","_detailTags":[]})").size() + kGuidLength;
  for (const std::string_view tag : kDetailTypeTags) length += tag.size() + 3;  // Quoted, with a comma.
  return length - 1;
}();
// A list opened, its first value and each comma count one value each; an entry has two members.
constexpr size_t kValuesPerEntry = 3 + std::size(kDetailTypeTags), kMembersPerEntry = 2;

static_assert(kRecordHead.size() + kRecordTail.size() + MLDataCollection::kMaxEntries * kLongestListedEntry <=
              kMaxJsonBytes / 2);
static_assert(3 + MLDataCollection::kMaxEntries * kValuesPerEntry <= kMaxJsonValues / 2);
static_assert(1 + MLDataCollection::kMaxEntries * kMembersPerEntry <= kMaxJsonMembers / 2);
static_assert(MLDataCollection::kDroppedAtOnce < MLDataCollection::kMaxEntries);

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
  CollectionEntry& added = _entries.emplace_back(std::move(entry));
  // A history read from an older writer may be far beyond the bound; it is brought down at once.
  if (_entries.size() > kMaxEntries) DropOldest(_entries.size() - (kMaxEntries - kDroppedAtOnce));
  return added;
}

void MLDataCollection::DropOldest(size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const CollectionEntry& entry = _entries.front();
    for (const std::string& tag : entry.DetailTags()) {
      Prefs().Delete(MLDataDetail::StorageKey(entry.EntryGUID(), tag));
    }
    _entries.pop_front();
  }
  _droppedEntries += count;
  _record.clear();
  Log::Info("[ML] The history keeps {} entries at most: dropped the oldest {}", kMaxEntries, count);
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
