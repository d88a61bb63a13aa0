/*
 * Plays the part of Firebase Remote Config with values fixed at construction. Each asynchronous
 * call becomes a task on the answering thread, which does the work, journals the outcome and then
 * calls the continuation. A fetch only notes that it succeeded; activation is what copies the
 * served values to where GetValue sees them and writes them to a file for the next run. The mutex
 * guards the defaults and the activated values, which any thread may read while a task replaces
 * them.
 */
#include "services/remote_config/firebase_remote_config_stand_in.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/device.h"
#include "engine/storage/files.h"

namespace kesto {

void FirebaseRemoteConfigStandIn::Settings::Describe(Fields& fields) {
  fields("failsToFetch", failsToFetch);
  fields("failsToActivate", failsToActivate);
}

FirebaseRemoteConfigStandIn::FirebaseRemoteConfigStandIn(Settings settings, ConfigValues served)
    : _settings(settings),
      _served(std::move(served)),
      _activatedFile(App().DataDir() / "services/remote_config_activated.json") {
  // Needs no lock, as no task has been posted yet. Values activated in an earlier run are thus
  // answered before this run has fetched anything.
  LoadActivated();
}

void FirebaseRemoteConfigStandIn::SetDefaultsAsync(TypedConfigValues defaults, Continuation then) {
  // Counted before the next statement moves the defaults away.
  const Json arguments{{"keys", defaults.size()}};
  const auto setDefaults = [this, defaults = std::move(defaults)] {
    const std::lock_guard lock(_mutex);
    // New defaults replace the earlier ones as a whole; they are not merged with them.
    _defaults.clear();
    for (const auto& [key, value] : defaults) _defaults.emplace(key, ConfigText(value));
    return true;
  };
  RunTask("SetDefaultsAsync", arguments, setDefaults, std::move(then));
}

void FirebaseRemoteConfigStandIn::FetchAsync(std::chrono::seconds cacheAge, Continuation then) {
  const auto fetch = [this] {
    if (_settings.failsToFetch || !ThisDevice().IsOnline()) return false;
    // Assigns and answers true. The flag is never taken back, so a later fetch that fails does not
    // prevent activation.
    return _fetched = true;
  };
  RunTask("FetchAsync", {{"cacheAgeSeconds", cacheAge.count()}}, fetch, std::move(then));
}

void FirebaseRemoteConfigStandIn::ActivateAsync(Continuation then) {
  // Fails until a fetch has succeeded in this run, even when values from an earlier run are
  // loaded. The order matters: Activate has effects and must come last.
  const auto activate = [this] { return !_settings.failsToActivate && _fetched && Activate(); };
  RunTask("ActivateAsync", Json::object(), activate, std::move(then));
}

RemoteConfigValue FirebaseRemoteConfigStandIn::GetValue(std::string_view key) const {
  const std::lock_guard lock(_mutex);
  // An activated value hides a default of the same key, even when its text is empty.
  if (const auto it = _activated.find(key); it != _activated.end()) {
    return {ValueSource::RemoteValue, it->second};
  }
  if (const auto it = _defaults.find(key); it != _defaults.end()) {
    return {ValueSource::DefaultValue, it->second};
  }
  return RemoteConfigValue();
}

std::vector<std::string> FirebaseRemoteConfigStandIn::Keys() const {
  const std::lock_guard lock(_mutex);
  // A key that is both activated and a default is listed once.
  std::set<std::string> keys;
  for (const auto& [key, value] : _activated) keys.insert(key);
  for (const auto& [key, value] : _defaults) keys.insert(key);
  return {keys.begin(), keys.end()};
}

void FirebaseRemoteConfigStandIn::RunTask(std::string call, Json arguments, std::function<bool()> task,
                                          Continuation then) {
  // The task owns copies of all it needs, because the caller has returned by the time it runs. The
  // call is journalled before the continuation, which can therefore already find it in the
  // journal.
  _thread.Post([=, this]() mutable {
    const bool succeeded = task();
    arguments["succeeded"] = succeeded;
    _journal.Record(std::move(call), std::move(arguments));
    then(succeeded);
  });
}

// A missing file leaves the activated values empty. One that is too large or does not parse is
// moved out of the way, so that it is reported once and not at each start.
void FirebaseRemoteConfigStandIn::LoadActivated() {
  const auto keepAside = [&](const std::exception& error) {
    Log::Error("The activated remote values are damaged ({}); they are kept as {}", error.what(),
               MoveAside(_activatedFile).string());
  };
  try {
    if (const std::optional<std::string> text = ReadFile(_activatedFile, kMaxConfigBytes))
      _activated = ParseConfigValues(*text);
  } catch (const JsonError& error) {
    keepAside(error);
  } catch (const FileTooLarge& error) {
    keepAside(error);
  }
}

bool FirebaseRemoteConfigStandIn::Activate() {
  {
    // Held for the swap only, so that readers do not wait for the file to be written. The served
    // values are constant and need no lock below.
    const std::lock_guard lock(_mutex);
    if (_activated == _served) return true;
    _activated = _served;
  }
  std::map<std::string, std::string> texts;
  size_t length = 0;
  // The plain lengths of keys and texts are a lower bound for the JSON, which adds quotes and
  // escapes. A sum over the limit therefore settles the matter without building the JSON.
  for (const auto& [key, value] : _served) length += key.size() + (texts[key] = value.StringValue()).size();
  // A full disk costs the next run its values, not this run its start-up. So do values that the next run
  // could not read back, which it would only move aside, start after start; the older ones they replace go.
  const std::string text = length <= kMaxConfigBytes ? ToJson(texts) : std::string();
  // Empty stands for a sum that was already too long, as JSON text itself is never empty; the
  // second test catches what only the quotes and escapes push over the limit.
  if (text.empty() || text.size() > kMaxConfigBytes) {
    Log::Warning("The activated remote values are longer than {} MiB and are not kept for the next run",
                 kMaxConfigBytes >> 20);
    Guarded([&] { std::filesystem::remove(_activatedFile); });
  } else {
    Guarded([&] { WriteFileAtomically(_activatedFile, text); });
  }
  return true;
}

}  // namespace kesto
