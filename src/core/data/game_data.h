#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/base/listener_list.h"
#include "engine/storage/stored_record.h"

namespace kesto {

// The record's type, whether the request succeeded, and a message for the log.
using ResultCallback = Listener<std::type_index, bool, const std::string&>;

// The part of a GameData that does not depend on its record type.
class GameDataBase {
 public:
  virtual ~GameDataBase() = default;

  // Whether the next request reads the preferences.
  bool Dirty = true;
  // A dirty record that is waiting ignores requests.
  bool WaitingForResponse = false;
  // Server time of the last load.
  int64_t LastUpdate() const { return _lastUpdate; }
  virtual bool HasData() const = 0;

  void ResetData() {
    Dirty = true;
    WaitingForResponse = false;
  }
  // Loads a dirty record and republishes a clean one. The listeners hear of it before this returns.
  void RequestData();
  // Stores what the model holds now.
  virtual void SaveData() const = 0;
  // What follows a change.
  void SaveAndRequestData() {
    SaveData();
    RequestData();
  }

  void SubscribeResultCallbackListener(const ResultCallback& listener) { _resultListeners.Add(listener); }
  void UnsubscribeResultCallbackListener(const ResultCallback& listener) {
    _resultListeners.Remove(listener);
  }

 protected:
  GameDataBase(std::string storageKey, std::type_index type)
      : _storageKey(std::move(storageKey)), _type(type) {}

  virtual bool Load() = 0;
  virtual void PublishData() const = 0;
  [[noreturn]] void ThrowNoData() const;

  const std::string _storageKey;

 private:
  const std::type_index _type;
  ListenerList<std::type_index, bool, const std::string&> _resultListeners;
  int64_t _lastUpdate = 0;
};

// One record, kept as JSON in the preferences. Holders change the model in place. Main thread only.
template <class T>
class GameData final : public GameDataBase {
 public:
  using OnDataLoadedCallback = Listener<T&>;

  explicit GameData(std::string storageKey) : GameDataBase(std::move(storageKey), typeid(T)) {}

  bool HasData() const override { return _data != nullptr; }
  // Valid until the record is loaded again. Throws when there is none.
  T& Data() const {
    if (!_data) ThrowNoData();
    return *_data;
  }
  void SetData(T data) { _data = std::make_shared<T>(std::move(data)); }
  void SaveData() const override { StoreRecord(_storageKey, Data()); }

  void SubscribeDataLoadedListener(const OnDataLoadedCallback& listener) { _dataListeners.Add(listener); }
  void UnsubscribeDataLoadedListener(const OnDataLoadedCallback& listener) {
    _dataListeners.Remove(listener);
  }

 private:
  bool Load() override {
    std::optional<T> stored = LoadRecord<T>(_storageKey);
    if (stored) SetData(std::move(*stored));
    return stored.has_value();
  }
  void PublishData() const override {
    // Held, because a listener may have the record loaded again.
    if (const std::shared_ptr<T> data = _data) _dataListeners.Raise(*data);
  }

  std::shared_ptr<T> _data;
  ListenerList<T&> _dataListeners;
};

}  // namespace kesto
