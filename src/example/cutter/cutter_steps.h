#pragma once

namespace kesto {
class ScriptPlayer;
}

namespace kesto::example {

// Teaches scripts to time a tap in the cutting game:
//   chop color|white    waits until a swing would hit such a zone, taps, and waits for the swing to end
void AddCutterSteps(ScriptPlayer& player);

}  // namespace kesto::example
