/*
 * Samples connectivity about every five seconds of frame time, and the count restarts even when no
 * timer is running.
 */
#include "playermodel/containers/timed_container.h"

namespace kesto {

void TimedContainer::UpdateOnlineStatus(float deltaTime) {
  _elapsedTime += deltaTime;
  if (_elapsedTime <= ONLINE_STATUS_UPDATE_TIME) return;
  _elapsedTime = 0;

  CollectionEntry& entry = CurrentEntry();
  TimeDetail& timer = *entry.GetDetail<TimeDetail>();
  if (!timer.IsRunning()) return;
  timer.UpdateOnlineStatus();
  Store(entry);
}

}  // namespace kesto
