/*
 * Answers reads and writes from a map in memory and brings the changes to SQLite behind the
 * caller's back. Setters and deletions mark keys as changed; EndFrame turns the marked keys into
 * one set of changes and submits it to the Writer, whose thread commits whatever is waiting. Flush
 * commits on the calling thread instead, and a busy flag keeps the two from using the file at
 * once. Changes that fail go back to waiting, unless a newer value for the key has arrived.
 * Stopping the Writer drops what still waits, so the last flush has to come before it is
 * destroyed.
 */
#include "engine/storage/preferences.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"

namespace kesto {
namespace {

// Frames submitted during this pause do not shorten it; a flush does not wait for it.
constexpr auto kRetryDelay = std::chrono::seconds(1);

// Beside the file: an empty file takes no room on the disk, so it can be left on one that is full.
// Kept free for what the player earns, when only the records of what happened would take it: far more than a
// commit of the game's own keys needs, its journal included.
constexpr uintmax_t kRoomKeptBytes = 48 << 10;

// That the file exists is the whole message: FlushLast writes it, and the next successful start
// reports and removes it.
std::filesystem::path UnstoredMark(const std::filesystem::path& file) { return file.string() + "-unstored"; }

// Together with std::equal_to<>, is_transparent lets the maps be searched by string_view without
// building a std::string for each lookup.
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

// A text is shared, and never changed, by the memory and the frames that wait for the writer, so that handing
// a frame over costs the main thread nothing however long its texts are. The writer makes the copies.
using SharedText = std::shared_ptr<const std::string>;
using Value = std::variant<int, float, SharedText>;
using Changes = std::map<std::string, std::optional<Value>>;

Value Share(PreferenceValue value) {
  if (auto* text = std::get_if<std::string>(&value))
    return std::make_shared<const std::string>(std::move(*text));
  if (const int* number = std::get_if<int>(&value)) return *number;
  return std::get<float>(value);
}

// Copies the text, which may be long, so it is called from TryCommit, where neither lock is held.
PreferenceValue Unshare(const Value& value) {
  if (const auto* text = std::get_if<SharedText>(&value)) return **text;
  if (const int* number = std::get_if<int>(&value)) return *number;
  return std::get<float>(value);
}

// Comparing the variants alone would compare the addresses of two texts, and equal texts set twice
// would count as a change. Values of different types differ, so the int 1 is not the float 1. A
// float NaN differs even from itself and is stored again each time it is set.
bool Same(const Value& a, const Value& b) {
  const auto* text = std::get_if<SharedText>(&a);
  const auto* other = std::get_if<SharedText>(&b);
  if (text || other) return text && other && **text == **other;
  return a == b;
}

bool StoredLast(std::string_view key, const std::vector<std::string>& prefixes) {
  return std::ranges::any_of(prefixes, [&](const std::string& prefix) { return key.starts_with(prefix); });
}

Changes TakeStoredLast(Changes& changes, const std::vector<std::string>& prefixes) {
  Changes later;
  for (auto change = changes.begin(); change != changes.end();) {
    // Extracting a node invalidates its iterator, so the next one is taken first.
    const auto next = std::next(change);
    if (StoredLast(change->first, prefixes)) later.insert(changes.extract(change));
    change = next;
  }
  return later;
}

// Commits whole frames on a thread of its own. Frames that pile up meanwhile go into one transaction.
class Writer {
 public:
  Writer(PreferenceFile file, std::filesystem::path folder)
      : _file(std::move(file)), _folder(std::move(folder)), _thread(&Writer::Loop, this) {}

  // Loop finishes a commit that is under way, then returns without storing what still waits.
  ~Writer() {
    {
      const std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
  }

  // A commit already running keeps the list it started with; the prefix counts from the next one.
  void StoreLast(std::string prefix) {
    const std::lock_guard lock(_mutex);
    if (std::ranges::find(_storedLast, prefix) == _storedLast.end()) _storedLast.push_back(std::move(prefix));
  }

  void Submit(Changes changes) {
    const std::lock_guard lock(_mutex);
    // The latest value of a key wins, deletions included: if one frame sets coins to 5 and the
    // next to 7 before the writer gets to them, only 7 is stored.
    for (auto& [key, value] : changes) _waiting.insert_or_assign(key, std::move(value));
    _changed.notify_all();
  }

  // The last commit of a run keeps no room for what the player would earn next: nothing comes next.
  bool Flush(bool last) {
    std::unique_lock lock(_mutex);
    // Once no commit is running, this thread does the next one itself, so the result covers
    // everything submitted before the call. A failure is returned at once, without a retry here.
    _changed.wait(lock, [&] { return !_busy; });
    return CommitWaiting(lock, last);
  }

  void SlowDown(std::chrono::microseconds extra) { _slowness = extra; }

  std::string Failure() {
    std::unique_lock lock(_mutex);
    // _failing and _failure are written without the lock during a commit, so this waits for a
    // running one to end and can take as long as the disk does.
    _changed.wait(lock, [&] { return !_busy; });
    return _failing ? _failure : std::string();
  }

 private:
  void Loop() {
    std::unique_lock lock(_mutex);
    for (;;) {
      // The lock is free while Flush commits on another thread, so waiting changes alone are not
      // enough to start.
      _changed.wait(lock, [&] { return _stopping || (!_waiting.empty() && !_busy); });
      if (_stopping) return;
      if (!CommitWaiting(lock)) _changed.wait_for(lock, kRetryDelay, [&] { return _stopping; });
    }
  }

  // Expects the lock held and _busy unset, and returns with the lock held again. It is released
  // around the disk work, so that Submit, and with it the main thread, does not wait for the disk.
  bool CommitWaiting(std::unique_lock<std::mutex>& lock, bool last = false) {
    if (_waiting.empty()) return true;
    Changes changes = std::exchange(_waiting, {});
    // StoreLast may add to the list while the lock is released.
    const std::vector<std::string> storedLast = _storedLast;
    _busy = true;
    lock.unlock();
    Store(changes, storedLast, last);
    // Has to be read before the merge, which moves nodes out of `changes` and could make a failure
    // look like a success.
    const bool stored = changes.empty();
    lock.lock();
    _busy = false;
    _waiting.merge(changes);  // What was written meanwhile is newer, and stays.
    _changed.notify_all();
    return stored;
  }

  // Leaves in `changes` what could not be stored.
  void Store(Changes& changes, const std::vector<std::string>& storedLast, bool last) {
    const std::optional<std::string> failure = Commit(changes, storedLast, last);
    if (!failure) {
      // Only the turn from failing to stored, or back, is logged; a disk that stays full for an
      // hour does not add a line every second.
      if (std::exchange(_failing, false)) Log::Info("The preferences are stored again.");
      return;
    }
    _failure = *failure;
    if (!std::exchange(_failing, true))
      Log::Error("The preferences could not be stored, will retry: {}", _failure);
  }

  // What the player has is stored before, and apart from, the records of what happened, whenever these would
  // not fit: they are the bulk, and can wait for room. Answers why what is left in `changes` is left.
  std::optional<std::string> Commit(Changes& changes, const std::vector<std::string>& storedLast, bool last) {
    // The two sets share no key from here on, so merging them back loses nothing.
    Changes later = TakeStoredLast(changes, storedLast);
    std::optional<std::string> failure;
    const bool laterHasRoom = later.empty() || HasRoomFor(later);
    if (!laterHasRoom) {
      failure = "the disk is too full for the history of play as well";
    } else {
      changes.merge(later);
      const std::optional<DatabaseError> together = TryCommit(changes);
      if (!together) return ClearedFrom(changes);
      // A smaller transaction helps only against a full disk. For any other error everything stays
      // in `changes`, both sets merged, for the next try.
      if (!together->full) return together->what();
      failure = together->what();
      // With nothing to put off, the set that just failed was already the smallest.
      later = TakeStoredLast(changes, storedLast);
      if (later.empty()) return failure;
    }
    if (!changes.empty()) {
      if (const std::optional<DatabaseError> alone = TryCommit(changes)) {
        // Nothing was stored, so the records go back in to wait with the rest.
        changes.merge(later);
        return alone->what();
      }
    }
    // What the player has is stored by now; only the records can still be left over.
    changes = std::move(later);
    // After a full disk the records get a try in a transaction of their own. When they would eat
    // into the room kept free, they are tried only in the last flush and otherwise wait. If this
    // try fails too, the earlier reason is the one reported.
    if ((laterHasRoom || last) && !TryCommit(changes)) return ClearedFrom(changes);
    return failure;
  }

  static std::optional<std::string> ClearedFrom(Changes& changes) {
    changes.clear();
    return std::nullopt;
  }

  // Whether the changes leave room on the disk for what the player earns next: a commit needs room for the
  // journal of the pages that it touches as well.
  bool HasRoomFor(const Changes& changes) const {
    std::error_code unknown;
    const std::filesystem::space_info space = std::filesystem::space(_folder, unknown);
    size_t bytes = 0;
    for (const auto& [key, value] : changes) {
      const SharedText* text = value ? std::get_if<SharedText>(&*value) : nullptr;
      bytes += key.size() + (text ? (*text)->size() : sizeof(int));
    }
    // 48 << 10 is 49,152 bytes: a key of 10 bytes with a text of 1,000 needs 50,162 available.
    // When the free space cannot be learned, the commit itself is left to find out.
    return unknown || space.available >= kRoomKeptBytes + bytes;
  }

  std::optional<DatabaseError> TryCommit(const Changes& changes) {
    try {
      PreferenceChanges copies;
      for (const auto& [key, value] : changes)
        copies.emplace(key, value ? std::optional(Unshare(*value)) : std::nullopt);
      // The artificial delay counts as waiting for the disk, just as a real slow commit does.
      if (const std::chrono::microseconds slowness = _slowness; slowness.count() > 0) {
        const DiskWait slowDisk;
        std::this_thread::sleep_for(slowness);
      }
      _file.Commit(copies);
      return std::nullopt;
    } catch (const DatabaseError& error) {
      return error;
    }
  }

  // With _failing and _failure, belongs to whoever set _busy.
  PreferenceFile _file;
  const std::filesystem::path _folder;
  bool _failing = false;
  std::string _failure;  // Of the last commit that left changes waiting.
  std::mutex _mutex;
  // Signals new changes, the end of a commit and stopping alike, with different threads waiting
  // for each, hence notify_all throughout.
  std::condition_variable _changed;
  Changes _waiting;
  std::vector<std::string> _storedLast;
  // Whoever sets _busy has the file to itself while _mutex is released.
  bool _busy = false, _stopping = false;
  std::atomic<std::chrono::microseconds> _slowness{};
  // Declared last, because Loop starts at once and uses the members above.
  std::thread _thread;
};

}  // namespace

// `mutex` guards values and changedKeys. The Writer has a lock of its own, and takes this one
// nowhere.
struct Preferences::State {
  void TellOfTheLastRun() {
    std::error_code absent;
    // False when there was no mark. Removing it makes the report appear once.
    if (!std::filesystem::remove(UnstoredMark(location), absent)) return;
    Log::Error("The preferences of the last session could not all be stored before it quit.");
  }

  void Open(const std::filesystem::path& path) {
    // A first attempt may have read some rows before it met the damage.
    values.clear();
    PreferenceFile file(path);
    file.ReadAll([&](std::string key, PreferenceValue value) {
      values.emplace(std::move(key), Share(std::move(value)));
    });
    writer.emplace(std::move(file), path.parent_path());
  }

  template <class T, class Fallback>
  T Get(std::string_view key, Fallback fallback) {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    if constexpr (std::is_same_v<T, std::string>) {
      const SharedText* text = found == values.end() ? nullptr : std::get_if<SharedText>(&found->second);
      return text ? **text : T(fallback);
    } else {
      // A value of another type counts as absent and is not converted: an int 3 read as a float
      // gives the fallback.
      const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
      return value ? *value : T(fallback);
    }
  }

  void Set(std::string_view key, Value value) {
    const std::lock_guard lock(mutex);
    if (const auto found = values.find(key); found == values.end()) {
      values.emplace(key, std::move(value));
    } else if (!Same(found->second, value)) {
      found->second = std::move(value);
    } else {
      // Setting the value a key already has marks nothing, so it causes no commit.
      return;
    }
    if (!changedKeys.contains(key)) changedKeys.emplace(key);
  }

  std::optional<Value> Take(std::string_view key) {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    // The key is marked while its value goes; EndFrame finds no value for it and submits a
    // deletion.
    changedKeys.emplace(key);
    return std::move(values.extract(found).mapped());
  }

  std::filesystem::path location;
  std::mutex mutex;
  std::unordered_map<std::string, Value, TextHash, std::equal_to<>> values;
  std::unordered_set<std::string, TextHash, std::equal_to<>> changedKeys;
  // Empty until Open has read the whole file, after which the connection belongs to the Writer.
  std::optional<Writer> writer;
};

Preferences::Preferences(const std::filesystem::path& file) : _state(std::make_unique<State>()) {
  _state->location = file;
  // Runs at most twice: a damaged file is moved aside and a new one made, and any failure of that
  // second attempt is fatal.
  for (bool movedAside = false;; movedAside = true) {
    try {
      _state->Open(file);
      _state->TellOfTheLastRun();
      return;
    } catch (const DatabaseError& error) {
      // An error that is not damage, such as missing permissions, leaves the file where it is.
      if (!error.damaged || movedAside)
        throw FatalError(fmt::format("Cannot open {}: {}", file.string(), error.what()));
      const std::filesystem::path aside = MoveAside(file);
      // A journal left beside the file would otherwise be played back into the fresh one.
      for (const char* journal : {"-journal", "-wal"}) {
        std::error_code absent;
        // SQLite finds a journal by the database's name plus this suffix, so the kept file needs
        // its journal renamed along with it.
        std::filesystem::rename(file.string() + journal, aside.string() + journal, absent);
      }
      Log::Error("{} is damaged ({}). It is kept as {}; starting afresh.", file.string(), error.what(),
                 aside.filename().string());
    }
  }
}

Preferences::~Preferences() { FlushLast(); }

std::filesystem::path Preferences::LossMark() const { return UnstoredMark(_state->location); }

bool Preferences::FlushLast() {
  EndFrame();
  if (_state->writer->Flush(true)) return true;
  // The destructor comes through here too, so a mark that cannot be written is logged and not
  // thrown.
  try {
    WriteFileAtomically(UnstoredMark(_state->location), "");
  } catch (const std::system_error& error) {
    Log::Error("The next session will not know that this one could not store everything: {}", error.what());
  }
  return false;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return _state->Get<int>(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return _state->Get<float>(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return _state->Get<std::string>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) { _state->Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { _state->Set(key, value); }
void Preferences::SetString(std::string_view key, std::string value) {
  _state->Set(key, std::make_shared<const std::string>(std::move(value)));
}

bool Preferences::Has(std::string_view key) const {
  const std::lock_guard lock(_state->mutex);
  return _state->values.contains(key);
}

std::vector<std::string> Preferences::KeysStartingWith(std::string_view prefix) const {
  const std::lock_guard lock(_state->mutex);
  std::vector<std::string> keys;
  for (const auto& [key, value] : _state->values) {
    if (key.starts_with(prefix)) keys.push_back(key);
  }
  return keys;
}

void Preferences::Delete(std::string_view key) { _state->Take(key); }

void Preferences::DeleteAll() {
  const std::lock_guard lock(_state->mutex);
  // Marked before the values are cleared, since afterwards nothing would tell which rows to
  // delete.
  for (const auto& [key, value] : _state->values) _state->changedKeys.insert(key);
  _state->values.clear();
}

void Preferences::StoreLast(std::string prefix) { _state->writer->StoreLast(std::move(prefix)); }

void Preferences::SlowDown(std::chrono::microseconds extra) { _state->writer->SlowDown(extra); }

void Preferences::KeepAside(std::string_view key, std::string_view problem) {
  Log::Error("The stored value \"{0}\" is damaged: {1}. It is kept as \"{0}.corrupt\".", key, problem);
  // The old key's deletion and the new key's value are both marked for the next EndFrame. A value
  // already kept under the .corrupt name is replaced, and an absent key leaves only the log line.
  if (auto value = _state->Take(key)) _state->Set(fmt::format("{}.corrupt", key), std::move(*value));
}

void Preferences::EndFrame() {
  // Held until Submit is done, so that two threads ending frames cannot hand over an older value
  // after a newer one.
  const std::lock_guard lock(_state->mutex);
  if (_state->changedKeys.empty()) return;
  Changes changes;
  for (const std::string& key : std::exchange(_state->changedKeys, {})) {
    // What counts is the state now: a key set and then deleted within the frame becomes a
    // deletion. Copying a text here copies only its pointer.
    const auto found = _state->values.find(key);
    changes.emplace(key, found == _state->values.end() ? std::nullopt : std::optional(found->second));
  }
  _state->writer->Submit(std::move(changes));
}

bool Preferences::Flush() {
  EndFrame();
  // Also false when just the records of what happened were held back for lack of room.
  return _state->writer->Flush(false);
}

std::string Preferences::Failure() const { return _state->writer->Failure(); }

}  // namespace kesto
