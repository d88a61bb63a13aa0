#pragma once

namespace kesto::example {

// From the tap to the cut.
inline constexpr float kBlowSeconds = 0.1f;

// The zones, the cut effect and the weapons that the shop's items name. Needed before the SDK host wakes.
void RegisterCutterTemplates();
// The game, in a scene that already has the SDK host.
void BuildCutterScene();

}  // namespace kesto::example
