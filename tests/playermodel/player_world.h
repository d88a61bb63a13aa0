/*
 * Gives the tests typed access to the containers behind the machine learning manager, control over
 * the models that a login serves, and a recorder of game events. The accessors ask the current
 * manager on each call, and their reference casts throw `std::bad_cast` if it holds another type.
 * Some helpers work on the live containers, others on what the preferences hold, so a test can
 * compare the two.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include <morvo/morvo_types.h>

#include "core/modules/game_event_module.h"
#include "core/modules/machine_learning_module.h"
#include "engine/runtime/container.h"
#include "engine/storage/preferences.h"
#include "platform/client/kesto_platform_client.h"
#include "playermodel/containers/ad_containers.h"
#include "playermodel/containers/level_container.h"
#include "playermodel/containers/session_container.h"
#include "services/backend/backend_stand_in.h"
#include "support/sdk_world.h"

namespace kesto::test {

// In milliseconds, as the stored times are: kHour is 3,600,000.
inline constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute;

// Ads are requested and never arrive, so that only the test adds to the history.
inline SdkSetup WithNoAdTraffic(SdkSetup setup = {}) {
  // About eleven and a half days. It replaces a patch that the setup already has for this asset
  // and leaves the others.
  setup.assetPatches["services/mediation"] = R"({"loadSeconds": 1000000})";
  return setup;
}

// The model configurations of the logins to come, in this order and under keys that sort the other way.
inline void ServeModels(std::vector<MLConfig> configs) {
  // The list is captured by copy, since the edit runs at later logins, when the argument is gone.
  Service<BackendStandIn>().EditLoginReplies([configs](LoginResponse& reply) {
    OrderedMap<MLConfig> served;
    char key = 'z';
    // Two configurations A and B are served as z and y, so code that sorted by key would take B
    // first and be caught.
    for (const MLConfig& config : configs) served[std::string(1, key--)] = config;
    reply.config.__set_mlConfig(served);
    // Thrift tracks a field's presence apart from its value, and changing `reply.config` in place
    // does not set the flag.
    reply.__isset.config = true;
  });
}

inline auto& Levels() { return dynamic_cast<LevelContainer&>(Sdk().MLManager().LevelCollectionContainer()); }
inline auto& Sessions() {
  return dynamic_cast<SessionContainer&>(Sdk().MLManager().SessionCollectionContainer());
}
inline auto& Banners() {
  return dynamic_cast<BannerAdContainer&>(Sdk().MLManager().BannerAdCollectionContainer());
}
inline auto& Interstitials() {
  return dynamic_cast<InterstitialAdContainer&>(Sdk().MLManager().InterstitialAdCollectionContainer());
}
inline auto& RewardedAds() {
  return dynamic_cast<RewardedAdContainer&>(Sdk().MLManager().RewardedAdCollectionContainer());
}

// A new kind of container must be added to this list, or its entries survive into the next part of
// a test.
inline void ForgetHistory() {
  for (ICollectionContainer* container : std::initializer_list<ICollectionContainer*>{
           &Levels(), &Sessions(), &Banners(), &Interstitials(), &RewardedAds()}) {
    container->SetCollection({});
  }
}

inline size_t EntryCount(ICollectionContainer& container) { return container.Collection().Entries().size(); }

// A detail as a restart would find it.
template <class Detail>
Detail Stored(ICollectionContainer& container, size_t index) {
  // The container supplies only the key; the entries come from the preferences, so one not yet
  // saved makes `at` throw.
  auto list = MLDataCollection::FromRecord(Prefs().GetString(container.ContainerKey()));
  list.LoadEntries();
  return *list.Entries().at(index).template GetDetail<Detail>();
}

// Collects the game events of some types from now on.
class HeardEvents : public Referable {
 public:
  explicit HeardEvents(std::initializer_list<GameEventType> wanted) {
    for (const GameEventType type : wanted) {
      // The handler writes through `this`, so the recorder must stay where it was made. The type
      // is captured because the event data does not carry it.
      const auto note = [this, type](const EventData& eventData) {
        types.push_back(type);
        data.push_back(eventData);
      };
      Sdk().GameEventManager().SubscribeGameEvent(type, {this, note});
    }
  }

  // Entries at the same index of both lists belong to the same event.
  std::vector<GameEventType> types;
  std::vector<EventData> data;
};

}  // namespace kesto::test
