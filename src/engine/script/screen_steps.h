#pragma once

namespace kesto {

class ScriptPlayer;

// The steps that look at the screen or touch it: tap, drag, wheel, tap-text, tap-text-until, tap-object,
// tap-any-control, tap-any-collider, wait-text, wait-object, key, type, screenshot and stats.
void AddScreenSteps(ScriptPlayer& player);

}  // namespace kesto
