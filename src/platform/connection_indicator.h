#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"

namespace kesto {

// Shows whether the platform bridge is up: at once if it is, otherwise from the next login on.
class ConnectionIndicator : public Behaviour {
 public:
  ui::Sprite disconnectionIcon = "cloud-outline-off", connectionIcon = "cloud-check";
  Ref<ui::Image> indicator;

 private:
  void OnStart() override;
  void ShowConnected() { indicator->sprite = connectionIcon; }
};

}  // namespace kesto
