// Questions about what is on screen. None needs a GL context. Points are in screen pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace kesto {
class SceneObject;
}

namespace kesto::ui {

// The topmost object that stops a press there, or null.
SceneObject* HitTest(Vec2 point);
// At the pointer's present position. For a press, Input().PressBeganOnUi() is the better question.
bool IsPointerOverUi();

// The plain texts of the labels that can be seen, bottom to top: on screen, not faded out, and not behind
// anything opaque.
std::vector<std::string> VisibleTexts();
bool IsTextVisible(std::string_view part);

// Where to tap a visible label that nothing covers. A label that reads exactly so is preferred to one that
// contains the text, then one on a control, then the topmost.
std::optional<Vec2> TapPointOfText(std::string_view text);
// The middle of a UI object's visible part, unless something other than its own parts covers it.
std::optional<Vec2> TapPointOf(const SceneObject& object);
// The same for every object that handles presses, bottom to top.
std::vector<Vec2> TapPointsOfControls();

}  // namespace kesto::ui
