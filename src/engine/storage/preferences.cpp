#include "engine/storage/preferences.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preference_file.h"

namespace kesto {
namespace {

constexpr auto kRetryDelay = std::chrono::seconds(1);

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

PreferenceValue Unshare(const Value& value) {
  if (const auto* text = std::get_if<SharedText>(&value)) return **text;
  if (const int* number = std::get_if<int>(&value)) return *number;
  return std::get<float>(value);
}

bool Same(const Value& a, const Value& b) {
  const auto* text = std::get_if<SharedText>(&a);
  const auto* other = std::get_if<SharedText>(&b);
  if (text || other) return text && other && **text == **other;
  return a == b;
}

// When the disk is full, a value this long or longer waits for room while the shorter ones are stored: the
// game's own keys and the player's wallet and unlocks are far shorter, the player's history far longer.
constexpr size_t kLargeValueBytes = 1024;

bool IsLarge(const std::optional<Value>& value) {
  const SharedText* text = value ? std::get_if<SharedText>(&*value) : nullptr;
  return text && (*text)->size() >= kLargeValueBytes;
}

Changes TakeLarge(Changes& changes) {
  Changes large;
  for (auto change = changes.begin(); change != changes.end();) {
    const auto next = std::next(change);
    if (IsLarge(change->second)) large.insert(changes.extract(change));
    change = next;
  }
  return large;
}

// Commits whole frames on a thread of its own. Frames that pile up meanwhile go into one transaction.
class Writer {
 public:
  explicit Writer(PreferenceFile file) : _file(std::move(file)), _thread(&Writer::Loop, this) {}

  ~Writer() {
    {
      const std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
  }

  void Submit(Changes changes) {
    const std::lock_guard lock(_mutex);
    for (auto& [key, value] : changes) _waiting.insert_or_assign(key, std::move(value));
    _changed.notify_all();
  }

  bool Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_busy; });
    return CommitWaiting(lock);
  }

  std::string Failure() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return !_busy; });
    return _failing ? _failure : std::string();
  }

 private:
  void Loop() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _changed.wait(lock, [&] { return _stopping || (!_waiting.empty() && !_busy); });
      if (_stopping) return;
      if (!CommitWaiting(lock)) _changed.wait_for(lock, kRetryDelay, [&] { return _stopping; });
    }
  }

  bool CommitWaiting(std::unique_lock<std::mutex>& lock) {
    if (_waiting.empty()) return true;
    Changes changes = std::exchange(_waiting, {});
    _busy = true;
    lock.unlock();
    Store(changes);
    const bool stored = changes.empty();
    lock.lock();
    _busy = false;
    _waiting.merge(changes);  // What was written meanwhile is newer, and stays.
    _changed.notify_all();
    return stored;
  }

  // Leaves in `changes` what could not be stored.
  void Store(Changes& changes) {
    std::optional<DatabaseError> failure = TryCommit(changes);
    if (!failure) {
      changes.clear();
      if (std::exchange(_failing, false)) Log::Info("The preferences are stored again.");
      return;
    }
    _failure = failure->what();
    if (failure->full) {
      Changes large = TakeLarge(changes);
      if (!large.empty() && !changes.empty() && !TryCommit(changes)) changes.clear();
      changes.merge(large);
    }
    if (!std::exchange(_failing, true))
      Log::Error("The preferences could not be stored, will retry: {}", _failure);
  }

  std::optional<DatabaseError> TryCommit(const Changes& changes) {
    try {
      PreferenceChanges copies;
      for (const auto& [key, value] : changes)
        copies.emplace(key, value ? std::optional(Unshare(*value)) : std::nullopt);
      _file.Commit(copies);
      return std::nullopt;
    } catch (const DatabaseError& error) {
      return error;
    }
  }

  // With _failing and _failure, belongs to whoever set _busy.
  PreferenceFile _file;
  bool _failing = false;
  std::string _failure;  // Of the last commit that left changes waiting.
  std::mutex _mutex;
  std::condition_variable _changed;
  Changes _waiting;
  bool _busy = false, _stopping = false;
  std::thread _thread;
};

}  // namespace

struct Preferences::State {
  void Open(const std::filesystem::path& path) {
    values.clear();
    PreferenceFile file(path);
    file.ReadAll([&](std::string key, PreferenceValue value) {
      values.emplace(std::move(key), Share(std::move(value)));
    });
    writer.emplace(std::move(file));
  }

  template <class T, class Fallback>
  T Get(std::string_view key, Fallback fallback) {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    if constexpr (std::is_same_v<T, std::string>) {
      const SharedText* text = found == values.end() ? nullptr : std::get_if<SharedText>(&found->second);
      return text ? **text : T(fallback);
    } else {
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
      return;
    }
    if (!changedKeys.contains(key)) changedKeys.emplace(key);
  }

  std::optional<Value> Take(std::string_view key) {
    const std::lock_guard lock(mutex);
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    changedKeys.emplace(key);
    return std::move(values.extract(found).mapped());
  }

  std::mutex mutex;
  std::unordered_map<std::string, Value, TextHash, std::equal_to<>> values;
  std::unordered_set<std::string, TextHash, std::equal_to<>> changedKeys;
  std::optional<Writer> writer;
};

Preferences::Preferences(const std::filesystem::path& file) : _state(std::make_unique<State>()) {
  for (bool movedAside = false;; movedAside = true) {
    try {
      _state->Open(file);
      return;
    } catch (const DatabaseError& error) {
      if (!error.damaged || movedAside)
        throw FatalError(fmt::format("Cannot open {}: {}", file.string(), error.what()));
      const std::filesystem::path aside = MoveAside(file);
      // A journal left beside the file would otherwise be played back into the fresh one.
      for (const char* journal : {"-journal", "-wal"}) {
        std::error_code absent;
        std::filesystem::rename(file.string() + journal, aside.string() + journal, absent);
      }
      Log::Error("{} is damaged ({}). It is kept as {}; starting afresh.", file.string(), error.what(),
                 aside.filename().string());
    }
  }
}

Preferences::~Preferences() { Flush(); }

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

void Preferences::Delete(std::string_view key) { _state->Take(key); }

void Preferences::DeleteAll() {
  const std::lock_guard lock(_state->mutex);
  for (const auto& [key, value] : _state->values) _state->changedKeys.insert(key);
  _state->values.clear();
}

void Preferences::KeepAside(std::string_view key, std::string_view problem) {
  Log::Error("The stored value \"{0}\" is damaged: {1}. It is kept as \"{0}.corrupt\".", key, problem);
  if (auto value = _state->Take(key)) _state->Set(fmt::format("{}.corrupt", key), std::move(*value));
}

void Preferences::EndFrame() {
  const std::lock_guard lock(_state->mutex);
  if (_state->changedKeys.empty()) return;
  Changes changes;
  for (const std::string& key : std::exchange(_state->changedKeys, {})) {
    const auto found = _state->values.find(key);
    changes.emplace(key, found == _state->values.end() ? std::nullopt : std::optional(found->second));
  }
  _state->writer->Submit(std::move(changes));
}

bool Preferences::Flush() {
  EndFrame();
  return _state->writer->Flush();
}

std::string Preferences::Failure() const { return _state->writer->Failure(); }

}  // namespace kesto
