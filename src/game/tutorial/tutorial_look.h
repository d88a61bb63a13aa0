#pragma once

#include "engine/base/math.h"

namespace kesto {
class SceneObject;
}

namespace kesto::tow {

// Adds the TutorialPanel with the lessons of the first two levels. It stops no tap.
void AddTutorialPanel(SceneObject& canvas, SceneObject& rotateButton);

// Mirrors and turns the hand's picture about its fingertip, as little as it takes to keep the whole hand on
// the screen when the fingertip is at `screenPoint`.
void TurnHandToFit(SceneObject& hand, Vec2 screenPoint);

}  // namespace kesto::tow
