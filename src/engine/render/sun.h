#pragma once

#include "engine/base/color.h"
#include "engine/scene/scene_object.h"

namespace kesto {

// A face that looks up into the sun shows its colour times sunlight plus sky.
struct Lighting {
  Color sunlight{0.40f, 0.37f, 0.30f};
  // The ambient light on faces that look up, and down.
  Color sky{0.70f, 0.73f, 0.80f};
  Color ground{0.56f, 0.54f, 0.58f};

  bool operator==(const Lighting&) const = default;
};

// Shines along its object's forward axis, for the cameras that see its layer. A camera that sees no sun
// lights its picture from over its own shoulder, without shadows.
class Sun : public Behaviour {
 public:
  // The last enabled of the live suns on these layers, or null.
  static const Sun* SeenOn(LayerMask layers);

  Lighting lighting;
  // Shadows fall within this distance of the object; the smaller it is, the sharper they are. 0 for none.
  float shadowRadius = 30;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kesto
