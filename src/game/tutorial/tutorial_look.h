#pragma once

namespace kesto {
class SceneObject;
}

namespace kesto::tow {

// Adds the TutorialPanel with the lessons of the first two levels. It stops no tap.
void AddTutorialPanel(SceneObject& canvas, SceneObject& rotateButton);

}  // namespace kesto::tow
