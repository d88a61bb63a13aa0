/*
 * Keeps a list of entries in step with its JSON text, which holds only their ids and tags; the
 * details are loaded and saved entry by entry. New entries are appended to the text rather than
 * writing it all again. That works only while the text and the two counts set by NoteRecorded
 * describe the same state.
 */
#include "playermodel/store/ml_data_collection.h"

#include <algorithm>
#include <future>

#include "engine/base/text.h"
#include "engine/storage/json.h"

namespace kesto {
namespace {

constexpr std::string_view kRecordHead = R"({"_entries":[)";
constexpr std::string_view kRecordTail = "]}";
constexpr size_t kEntriesWorthAThread = 250, kMaxLoadThreads = 4;

struct ListedEntry {
  std::string guid;
  std::vector<std::string> tags;

  void Describe(Fields& fields) {
    fields("_entryGUID", guid);
    fields("_detailTags", tags);
  }
};

struct Listing {
  std::vector<ListedEntry> entries;

  void Describe(Fields& fields) { fields("_entries", entries); }
};

std::string ListedText(const CollectionEntry& entry) {
  return ToJson(ListedEntry{entry.EntryGUID(), entry.DetailTags()});
}

}  // namespace

MLDataCollection MLDataCollection::FromRecord(std::string record) {
  MLDataCollection collection;
  for (auto& [guid, tags] : FromJson<Listing>(record).entries) {
    // An entry without an id gets a new one. If it is the last, it no longer matches the text,
    // which is then rebuilt.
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

// The counts describe the old list, so the text is cleared to make UpdateRecord write it in full.
void MLDataCollection::SetEntries(std::deque<CollectionEntry> entries) {
  _entries = std::move(entries);
  _record.clear();
}

CollectionEntry& MLDataCollection::AddEntry(CollectionEntry entry) {
  // Saved before the entry joins the list, so the list does not gain an entry whose details were
  // not yet saved.
  entry.SaveDetails();
  return _entries.emplace_back(std::move(entry));
}

// Parsing a long history's records is most of the SDK's start-up time, so a few threads share them out.
int MLDataCollection::LoadEntries() {
  // Up to 499 entries stay on this thread, 600 make two shares, and 1000 or more make four.
  const size_t shares = std::clamp<size_t>(_entries.size() / kEntriesWorthAThread, 1, kMaxLoadThreads);
  const auto load = [&](size_t share) {
    int characters = 0;
    // Multiplying before dividing makes the shares meet without a gap: 1001 entries in four shares
    // split at 250, 500, 750 and 1001.
    const size_t end = _entries.size() * (share + 1) / shares;
    for (size_t i = _entries.size() * share / shares; i < end; ++i) characters += _entries[i].LoadDetails();
    return characters;
  };

  std::vector<std::future<int>> others;
  for (size_t share = 1; share < shares; ++share) others.push_back(std::async(std::launch::async, load, share));
  // This thread takes the first share itself. The others use local variables by reference, so they
  // must finish before the function returns.
  int characters = load(0);
  for (std::future<int>& other : others) characters += other.get();
  return characters;
}

void MLDataCollection::SaveEntries() const {
  for (const CollectionEntry& entry : _entries) entry.SaveDetails();
}

bool MLDataCollection::UpdateRecord() {
  // A repair can give the current entry a tag that its part of the text lacks.
  const bool stale = _record.empty() || (_recordedEntries > 0 && _entries[_recordedEntries - 1].DetailTags().size() != _recordedTagsOfLast);
  if (stale) {
    _record = kRecordHead;
    _recordedEntries = 0;
  } else if (_recordedEntries < _entries.size()) {
    // Cuts off the closing brackets so that the new entries can follow the last one.
    _record.resize(_record.size() - kRecordTail.size());
  } else {
    return false;
  }
  for (size_t i = _recordedEntries; i < _entries.size(); ++i) {
    // Goes by the place in the whole list, so the first appended entry also gets its comma.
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
