#pragma once

namespace kesto {

class ScriptPlayer;

// Teaches scripts to deal with the mediation stand-in:
//   watch-ad            waits for a full-screen ad, sits through its countdown and taps its close button
//   watch-ad-if-shown   the same, but does nothing when no ad has the screen
//   ad-network MODE     fill (as at the start), no-fill, fail-to-play, or expire (the ads loaded now)
void AddTestAdSteps(ScriptPlayer& player);

}  // namespace kesto
