#include "engine/input/input.h"

#include <optional>

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/render/display.h"
#include "support/world.h"

namespace kesto {
namespace {

void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  Screen().EventReceived.Raise(SDL_Event{.button = {.type = type, .button = button, .x = x, .y = y}});
}

void Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  Mouse(SDL_MOUSEBUTTONDOWN, x, y, button);
  Mouse(SDL_MOUSEBUTTONUP, x, y, button);
}

TEST(InputState, EveryQuickClickGetsAFrameOfItsOwn) {
  test::World world;
  const InputState& input = Input();
  Click(10, 20);
  Click(99, 99, SDL_BUTTON_RIGHT);
  Click(-5, 20);
  Click(30, 40);
  for (Vec2 position : {Vec2(10, 20), Vec2(30, 40)}) {
    world.Step();
    EXPECT_TRUE(input.WorldPressed());
    EXPECT_EQ(input.PointerPosition(), position);
  }
  world.Step();
  EXPECT_TRUE(input.PointerWentUp());
  EXPECT_FALSE(input.PointerWentDown() || input.PointerIsDown());
}

// A burst of taps quicker than the frames acts only as long as the frame after it, and not for seconds
// after the finger has stopped.
TEST(InputState, APressNotTakenInTheFrameItCameInOrTheNextIsDropped) {
  test::World world;
  const InputState& input = Input();
  const auto pressedAt = [&]() -> std::optional<float> {
    world.Step();
    if (!input.PointerWentDown()) return std::nullopt;
    return input.PointerPosition().x;
  };
  // Three in one frame: the second is taken in the next frame, the third would be two frames late.
  for (int x : {10, 20, 30}) Click(x, 5);
  EXPECT_EQ(pressedAt(), 10);
  EXPECT_EQ(pressedAt(), 20);
  EXPECT_EQ(pressedAt(), std::nullopt);
  EXPECT_FALSE(input.PointerIsDown());

  // One that comes in a frame later is in time for the frame after the one it came in.
  Click(40, 5);
  Click(50, 5);
  EXPECT_EQ(pressedAt(), 40);
  Click(60, 5);
  EXPECT_EQ(pressedAt(), 50);
  EXPECT_EQ(pressedAt(), 60);
  EXPECT_EQ(pressedAt(), std::nullopt);

  // Ten seconds of a hundred taps a second leave nothing behind them.
  for (int frame = 0; frame < 300; ++frame) {
    for (int tap = 0; tap < 3; ++tap) Click(70, 5);
    world.Step();
  }
  EXPECT_EQ(pressedAt(), 70);
  EXPECT_EQ(pressedAt(), std::nullopt);
}

TEST(InputState, APauseDropsTapsButLetsTheFingerGo) {
  test::World world;
  const InputState& input = Input();
  Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  world.Step();
  App().SetPaused(true);
  Mouse(SDL_MOUSEBUTTONUP, 10, 20);
  Click(30, 40);
  App().SetPaused(false);
  world.Step();
  EXPECT_FALSE(input.PointerWentDown() || input.PointerIsDown());
}

TEST(InputState, AKeyIsDownForOneFrameHoweverLongItIsHeld) {
  test::World world;
  const InputState& input = Input();
  for (Uint8 repeat : {0, 1}) {
    Screen().EventReceived.Raise(
        SDL_Event{.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_q}}});
    world.Step();
    EXPECT_EQ(input.KeyWentDown("Q"), !repeat);
  }
  EXPECT_EQ(CanonicalKeyName("q"), "Q");
  EXPECT_EQ(CanonicalKeyName("left"), "Left");
  EXPECT_EQ(CanonicalKeyName("space"), "Space");
}

}  // namespace
}  // namespace kesto
