#pragma once

namespace kesto {

class ScriptPlayer;

// The steps that look at the screen or touch it: tap, drag, wheel, tap-text, tap-object, wait-text, key,
// type, screenshot and stats.
void AddScreenSteps(ScriptPlayer& player);

}  // namespace kesto
