#pragma once

#include "history/collection_container.h"

namespace kesto {

// What sessions and level attempts share: a timer whose connectivity is sampled while it runs.
class TimedContainer : public BaseCollectionContainer {
 public:
  static constexpr float ONLINE_STATUS_UPDATE_TIME = 5;

  // Call every frame, with its length in seconds.
  void UpdateOnlineStatus(float deltaTime);

 private:
  float _elapsedTime = 0;
};

}  // namespace kesto
