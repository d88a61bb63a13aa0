/*
 * Answers typed remote-configuration reads from one of two services, with the caller's default as
 * the fallback. The Firebase reads share one helper that turns an absent or unreadable value into
 * a warning and that default, while the remote-settings reads are handed straight to their
 * service. The Firebase adapter becomes ready through the step of the A/B testing module, so that
 * module must hold its settings before the adapter is initialized.
 */
#include "core/remote_config/ab_testing_adapters.h"

#include <nlohmann/json.hpp>

#include "core/host/sdk.h"
#include "core/modules/ab_testing_module.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/runtime/container.h"
#include "engine/storage/json.h"
#include "services/remote_config/firebase_remote_config.h"
#include "services/remote_config/remote_settings.h"

namespace kesto {
namespace {

// `getter` names the operation that asked, in place of a stack trace, which an exception does not carry.
template <class T>
T ReadFirebase(std::string_view typeWord, std::string_view getter, std::string_view key, T fallback) {
  // A static value is thrown as an error so that it takes the same path as a value that does not
  // convert: one warning, then the fallback. With a fallback of 5, such a key yields 5. Exceptions
  // of other types pass through to the caller.
  try {
    const auto [source, value] = Service<IFirebaseRemoteConfig>().GetValue(key);
    if (source == ValueSource::StaticValue) throw ConfigValueError("The service holds no value");
    return value.template As<T>();
  } catch (const ConfigValueError& error) {
    Log::Warning("[Firebase AB Testing Adapter] {} \"{}\" is not found{}. Exception: {}\n{}\n  at {}",
                 typeWord, key, std::is_same_v<T, std::string> ? "" : " or can not be parsed", error.what(),
                 TypeName(typeid(error)), getter);
    return fallback;
  }
}

}  // namespace

void FirebaseABTestingAdapter::Initialize() {
  // Cleared before the subscription, so that nothing the subscription sets off can be overwritten.
  // A null step ends in a ConfigError.
  _isAdapterReady = false;
  detail::SubscribeToStep(Sdk().ABTestingManager().GetInitializationStep(),
                          {this, &FirebaseABTestingAdapter::OnStepFinished});
}

void FirebaseABTestingAdapter::OnStepFinished() {
  // Set before the event is raised, so that its listeners already see IsAdapterReady.
  _isAdapterReady = true;
  FireAdapterReady();
}

int FirebaseABTestingAdapter::GetInt(std::string_view key, int defaultValue) {
  return ReadFirebase("int", "FirebaseABTestingAdapter::GetInt", key, defaultValue);
}

float FirebaseABTestingAdapter::GetFloat(std::string_view key, float defaultValue) {
  return ReadFirebase("float", "FirebaseABTestingAdapter::GetFloat", key, defaultValue);
}

bool FirebaseABTestingAdapter::GetBool(std::string_view key, bool defaultValue) {
  return ReadFirebase("bool", "FirebaseABTestingAdapter::GetBool", key, defaultValue);
}

std::string FirebaseABTestingAdapter::GetString(std::string_view key, std::string defaultValue) {
  return ReadFirebase("string", "FirebaseABTestingAdapter::GetString", key, std::move(defaultValue));
}

int64_t FirebaseABTestingAdapter::GetLong(std::string_view key, int64_t defaultValue) {
  return ReadFirebase("long", "FirebaseABTestingAdapter::GetLong", key, defaultValue);
}

std::string FirebaseABTestingAdapter::GetKeysJSON() {
  const auto& service = Service<IFirebaseRemoteConfig>();
  Json fetched = Json::object(), defaults = Json::object();
  for (const std::string& key : service.Keys()) {
    // Only the service's defaults go under "default". Values from every other source, static ones
    // included, are listed as fetched.
    const auto [source, value] = service.GetValue(key);
    // The service names each key once, so a search of the object first would only cost time.
    detail::AppendMember(source == ValueSource::DefaultValue ? defaults : fetched, key) = value.StringValue();
  }
  // The JSON library turns a braced list of pairs that each start with a string into an object.
  // With no keys, both members are empty objects.
  return Json{{"fetched", std::move(fetched)}, {"default", std::move(defaults)}}.dump(2);
}

int RemoteSettingsABTestingAdapter::GetInt(std::string_view key, int defaultValue) {
  return Service<IRemoteSettings>().GetInt(key, defaultValue);
}

float RemoteSettingsABTestingAdapter::GetFloat(std::string_view key, float defaultValue) {
  return Service<IRemoteSettings>().GetFloat(key, defaultValue);
}

bool RemoteSettingsABTestingAdapter::GetBool(std::string_view key, bool defaultValue) {
  return Service<IRemoteSettings>().GetBool(key, defaultValue);
}

std::string RemoteSettingsABTestingAdapter::GetString(std::string_view key, std::string defaultValue) {
  return Service<IRemoteSettings>().GetString(key, std::move(defaultValue));
}

int64_t RemoteSettingsABTestingAdapter::GetLong(std::string_view key, int64_t defaultValue) {
  return Service<IRemoteSettings>().GetLong(key, defaultValue);
}

}  // namespace kesto
