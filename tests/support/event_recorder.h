/*
 * Subscribes to the chosen game events and keeps each as a line of text, in the order heard, until
 * a test takes them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/host/sdk.h"
#include "core/modules/game_event_module.h"
#include "engine/base/text.h"

namespace kesto::test {

// Hears game events, each as "OnLevelStarted: 3,0".
class EventRecorder : public Referable {
 public:
  explicit EventRecorder(const std::vector<GameEventType>& types = EnumValues<GameEventType>()) {
    for (const GameEventType type : types) {
      // Captures `this`, so the recorder must not be moved or copied while subscribed.
      const auto record = [this, type](const EventData& data) {
        _heard.push_back(std::string(EnumName(type)) + ": " + Join(data, ","));
      };
      Sdk().GameEventManager().SubscribeGameEvent(type, {this, record});
    }
  }

  // What was heard since the last call.
  std::vector<std::string> Take() { return std::exchange(_heard, {}); }

 private:
  std::vector<std::string> _heard;
};

}  // namespace kesto::test
