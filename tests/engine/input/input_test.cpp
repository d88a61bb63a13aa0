#include "engine/input/input.h"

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
