// The remote-configuration module's ways to a service. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/listener_list.h"

namespace kesto {

// Itself it knows no service, and answers every key with the caller's default.
class ABTestingAdapter : public Referable {
 public:
  ListenerList<> AdapterReady;
  virtual bool IsAdapterReady() const { return _isAdapterReady; }
  void FireAdapterReady() const { AdapterReady.Raise(); }

  virtual void Initialize() {}
  virtual void OnAppPause(bool /*pause*/) {}
  virtual void OnAppQuit() {}

  virtual int GetInt(std::string_view /*key*/, int defaultValue) { return defaultValue; }
  virtual float GetFloat(std::string_view /*key*/, float defaultValue) { return defaultValue; }
  virtual bool GetBool(std::string_view /*key*/, bool defaultValue) { return defaultValue; }
  virtual std::string GetString(std::string_view /*key*/, std::string defaultValue) { return defaultValue; }
  virtual int64_t GetLong(std::string_view /*key*/, int64_t defaultValue) { return defaultValue; }
  virtual std::string GetKeysJSON() { return ""; }

 protected:
  bool _isAdapterReady = false;
};

// Reads Firebase Remote Config. A value that cannot be read is a warning, and yields the default.
class FirebaseABTestingAdapter : public ABTestingAdapter {
 public:
  // It is ready when the module's step has finished.
  void Initialize() override;

  int GetInt(std::string_view key, int defaultValue) override;
  float GetFloat(std::string_view key, float defaultValue) override;
  bool GetBool(std::string_view key, bool defaultValue) override;
  std::string GetString(std::string_view key, std::string defaultValue) override;
  int64_t GetLong(std::string_view key, int64_t defaultValue) override;
  // Indented: {"fetched": {key: text, ...}, "default": {...}}.
  std::string GetKeysJSON() override;

 private:
  void OnStepFinished();
};

// Reads the engine's remote settings. It never reports itself ready.
class RemoteSettingsABTestingAdapter : public ABTestingAdapter {
 public:
  int GetInt(std::string_view key, int defaultValue) override;
  float GetFloat(std::string_view key, float defaultValue) override;
  bool GetBool(std::string_view key, bool defaultValue) override;
  std::string GetString(std::string_view key, std::string defaultValue) override;
  int64_t GetLong(std::string_view key, int64_t defaultValue) override;
};

}  // namespace kesto
