#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/script/script_player.h"
#include "engine/ui/builders.h"
#include "engine/ui/hit_test.h"
#include "support/world.h"

namespace kesto::ui {

// On screen: left, top, width, height.
MATCHER_P4(Covers, left, top, width, height, "") {
  const Box box = RectOf(arg.Object()).ScreenBox();
  *result_listener << fmt::format("is at {}, {}, {} by {}", box.min.x, box.min.y, box.Size().x, box.Size().y);
  return glm::distance(Vec4(box.min, box.Size()), Vec4(left, top, width, height)) < 0.05f;
}

// A screen of 500 by 1000 pixels, and a canvas on it with one unit to the pixel.
class UiTest : public testing::Test {
 protected:
  static SceneObject& PixelCanvas(int order = 0) {
    SceneObject& object = CreateCanvas("Canvas", order);
    object.Get<Canvas>()->referenceResolution = {500, 1000};
    return object;
  }

  // One frame for each.
  void Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) {
      Input().Push(event);
      world.Step();
    }
  }

  using enum InputEvent::Kind;
  test::World world{{}, {.width = 500, .height = 1000}};
  SceneObject& canvas = PixelCanvas();
};

}  // namespace kesto::ui
