/*
 * Adds the template's object to the scene and keeps no handle to it.
 */
#include "notifications/notification_initializer.h"

#include "engine/scene/scene_graph.h"

namespace kesto {

void NotificationInitializer::Init() { Scene().Instantiate(kTemplate); }

}  // namespace kesto
