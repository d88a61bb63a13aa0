/*
 * Checks which scenery is shown, that it stays visible around the fixed parts of the screen, and
 * how the camera presets, the hint arrow and the emoji behave. The scenery id is read from the
 * preferences when a level loads, so tests store it first and load afterwards. The visibility
 * tests load real level assets, project every drawn triangle of a prop onto the window and compare
 * the result with the free area.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"
#include "game/level/level_data.h"
#include "game/puzzle/sample_levels.h"
#include "game/scenery/effects.h"
#include "game/scenery/environment_catalogue.h"
#include "game/scenery/environment_manager.h"
#include "support/drawn_shapes.h"

namespace kesto::tow {
namespace {

using namespace test;

TEST(Environment, FollowsTheStoredIdAndWrapsRound) {
  PuzzleWorld world;
  const auto& catalogue = DataAssets::EnvironmentObject::Get();
  // The catalogue holds a pointer into its own array, so subtracting the start of the array gives
  // the index.
  const auto shown = [&] { return catalogue.CurrentEnvironment - catalogue.allEnvironment.data(); };
  const int last = static_cast<int>(catalogue.allEnvironment.size()) - 1;
  Prefs().SetInt("EnvID", last);
  world.Load(FlatTruck());
  EXPECT_EQ(shown(), last);

  EnvironmentManager& manager = *Scene().Find<EnvironmentManager>();
  const Ref<SceneObject> before = manager.environment;
  manager.ChangeEnvironment();
  world.Step();
  // The reference turns false once its object is destroyed, which shows that the old scenery is
  // removed and not merely hidden.
  EXPECT_FALSE(before);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(Prefs().GetInt("EnvID"), 0);
  manager.Passive();
  EXPECT_FALSE(manager.environment->IsActive());

  // One past the last index is out of range. Loading must warn and still put up some scenery.
  Prefs().SetInt("EnvID", last + 1);
  world.Load(FlatTruck());
  EXPECT_TRUE(world.Logged("EnvID", LogType::Warning));
  EXPECT_TRUE(Scene().Find<EnvironmentManager>()->environment);
}

// In fractions of the window, from its top left.
Bounds OnScreen(const SceneObject& prop, Bounds& extent) {
  // The result covers the projected corners of the triangles themselves, because a projected
  // bounding box could reach further than the prop does. A corner in the middle of the window
  // gives 0.5, 0.5, and values below 0 or above 1 lie outside. The world-space size is added to
  // extent, so the caller has to pass an empty one for each prop.
  Bounds onScreen;
  for (const DrawnShape& shape : DrawnShapes(prop, [](const SceneObject&) { return true; })) {
    extent.Include(shape.bounds.min);
    extent.Include(shape.bounds.max);
    for (const Triangle& triangle : shape.triangles) {
      for (const Vec3 corner : {triangle.a, triangle.b, triangle.c})
        onScreen.Include(Vec3(Camera::Main()->WorldToScreen(corner) / Screen().Size(), 0));
    }
  }
  return onScreen;
}

// The plan and the buttons take the top of the screen down to here.
constexpr float kStageTop = 0.27f;

// A landmark is a tall prop of which its scenery has one or two. The plan and the buttons take the top of the
// screen, the rotate button and the banner its foot.
TEST(Environment, ShowsEveryLandmarkWhollyBetweenTheButtonsOnEveryLevel) {
  constexpr float kTall = 6;
  const ui::Box stage{{0, kStageTop}, {1, 0.86f}};
  const int environments = static_cast<int>(DataAssets::EnvironmentObject::Get().allEnvironment.size());
  for (int id = 0; id < environments; ++id) {
    for (const std::string& asset : CampaignLevels()) {
      // Each pair of scenery and level gets a new world, and the id must be stored before the
      // level loads.
      PuzzleWorld world;
      Prefs().SetInt("EnvID", id);
      world.Load(LoadAsset<LevelData>(asset));
      const SceneObject& scenery = *Scene().Find<EnvironmentManager>()->environment;
      for (const SceneObject* prop : scenery.Children()) {
        const auto isNamesake = [&](const SceneObject* other) { return other->name == prop->name; };
        // The count includes the prop itself, so a pair is still checked, while three or more of
        // one name are passed over as not being landmarks.
        if (std::ranges::count_if(scenery.Children(), isNamesake) > 2) continue;
        Bounds extent;
        const Bounds onScreen = OnScreen(*prop, extent);
        // This compares the height of the prop's top in the world, not its size on the screen.
        if (extent.max.y < kTall) continue;
        EXPECT_TRUE(stage.Contains(onScreen.min) && stage.Contains(onScreen.max))
            << scenery.name << " " << prop->name << " on " << asset << ": " << onScreen.min.x << " "
            << onScreen.min.y << " to " << onScreen.max.x << " " << onScreen.max.y;
      }
    }
  }
}

// The special levels' party stands around a truck of any length; only the rope along the road may reach up
// beside the plan.
TEST(Environment, LeavesNothingOfThePartyBehindThePlanOrTheButtons) {
  for (const std::string& asset : SpecialLevels()) {
    PuzzleWorld world;
    world.Load(LoadAsset<LevelData>(asset));
    for (const SceneObject* prop : Scene().FindByName("Gala")->Children()) {
      if (prop->name == "Ground" || prop->name == "star" || prop->name == "rope post") continue;
      Bounds extent;
      const Bounds onScreen = OnScreen(*prop, extent);
      // Props beyond the left, right or upper edge cannot be hidden by the plan. One below the
      // lower edge needs no case of its own: its smallest y is above 1 and so passes the
      // comparison with kStageTop.
      const bool outOfView = onScreen.max.x < 0 || onScreen.min.x > 1 || onScreen.max.y < 0;
      EXPECT_TRUE(outOfView || onScreen.min.y >= kStageTop)
          << prop->name << " on " << asset << ": " << onScreen.min.x << " " << onScreen.min.y << " to "
          << onScreen.max.x << " " << onScreen.max.y;
    }
  }
}

TEST(DevMode, ButtonAndKeyGoThroughTheCameraPresets) {
  PuzzleWorld world(FlatTruck());
  ui::AddIconButton(ui::CreateCanvas("Dev"), "camera").Named("Camera Button").Object().SetTag("CamButton");
  const Camera& camera = *Camera::Main();
  const float own = camera.orthographicSize;
  world.Step();
  // Presses 0 and 2 use the button, 1 and 3 the key, and both advance the same sequence. The first
  // two presets keep the camera's own size, so only the change of position proves that they took
  // effect.
  for (int press = 0; const float size : {own, own, 53.9f, 71.f}) {
    const Vec3 before = camera.Object().Position();
    world.Play(press++ % 2 ? "key Q\nwait 0.1" : "tap-object \"Camera Button\"\nwait 0.1");
    EXPECT_EQ(camera.orthographicSize, size);
    EXPECT_NE(camera.Object().Position(), before);
  }
}

TEST(Effects, HintArrowIsHiddenUntilAskedForAndThenBobs) {
  PuzzleWorld world(FlatTruck());
  EXPECT_FALSE(Scene().Find<ArrowController>());
  world.Slot("Lower 1").ActivateArrowObject(true);
  const SceneObject& arrow = Scene().Find<ArrowController>()->Object();
  const float top = arrow.Position().y;
  // The arrow takes one second down and one second up, so samples a second apart find it 3 units
  // lower, back at the top and lower again.
  for (const float drop : {3.f, 0.f, 3.f}) {
    world.Run(1);
    EXPECT_NEAR(arrow.Position().y, top - drop, 0.25f);
  }
}

TEST(Effects, EmojiShakesEachTimeButKeepsItsPicture) {
  World world;
  ui::Image& image = ui::AddImage(ui::CreateCanvas("Panel"), {}, Vec2(100));
  image.Object().Add<EmojiController>().sprites = {"a", "b", "c", "d", "e", "f"};
  world.Run(1);
  const ui::Sprite drawn = image.sprite;
  EXPECT_TRUE(drawn);
  // After a second the first shake has ended, so the scale seen later can only come from the
  // second one.
  EXPECT_FALSE(IsTweening(image.Object()));
  // Switching the object off and on starts the shake again, but must not choose another picture.
  image.Object().SetActive(false);
  image.Object().SetActive(true);
  world.Run(0.1);
  EXPECT_NE(image.Object().LocalScale(), Vec3(1));
  EXPECT_EQ(image.sprite, drawn);
}

}  // namespace
}  // namespace kesto::tow
