/*
 * Draws small scenes through real GL and checks single pixels, or whole pictures bit for bit. The
 * fixture sets up a world and a camera; its helpers place cubes, read the colour at a point of the
 * world, read a texture back and compare a partly redrawn picture with a full one. Tests of
 * partial redrawing change something and then compare, the comparison leaving a fully drawn frame
 * for the next step. Others work out colours by hand, or check rays, window shapes, textures and
 * the processors used by the filling threads.
 */
#include <filesystem>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <gmock/gmock.h>
#include <sched.h>

#include "engine/base/errors.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/coverage.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/render_threads.h"
#include "engine/render/still_picture.h"
#include "engine/render/sun.h"
#include "engine/storage/files.h"
#include "support/color_matcher.h"
#include "support/filling_threads.h"
#include "support/world.h"

namespace kesto {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

using test::Shows;

// A camera that looks straight down on blue, at ten pixels to the unit, with +z up the screen.
class Render : public testing::Test {
 protected:
  Render() {
    camera.orthographic = true;
    // Half the height of the view: 160 pixels across 16 units give ten to the unit, and the 90
    // pixels of width show 9 units.
    camera.orthographicSize = 8;
    camera.background = kBlue;
  }

  static MeshRenderer& AddCube(Vec3 position, Vec3 size, Material material) {
    return Scene().Create("Cube").SetPosition(position).SetLocalScale(size).Add<MeshRenderer>(CubeMesh(),
                                                                                              material);
  }

  // Captures the screen anew on each call, so a change made just before is seen without stepping
  // the world. The point must lie in view, and whatever is nearer to the camera hides it.
  Color ColorAt(Vec3 point) const {
    const glm::ivec2 pixel = camera.WorldToScreen(point);
    return Screen().Capture().At(pixel.x, pixel.y);
  }

  // As the overlay would get it, in the middle of a frame, which it must leave as it found it.
  static Bitmap Read(Texture& texture) {
    Bitmap bitmap(texture.Width(), texture.Height(), kBlack);
    const Listener<> read = [&] {
      GLint target = -1, targetAfter = -1;
      glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
      const bool depthTest = glIsEnabled(GL_DEPTH_TEST);
      const GLuint handle = texture.Handle();
      glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &targetAfter);
      EXPECT_EQ(targetAfter, target);
      EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), depthTest);
      // GLES cannot read a texture back directly, so it is attached to a framebuffer. Only the
      // read binding changes, leaving the frame's drawing target in place.
      const GlObject framebuffer(GlObject::Kind::Framebuffer);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle, 0);
      glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    };
    Screen().PreparingOverlay.Add(read);
    Screen().Draw();
    Screen().PreparingOverlay.Remove(read);
    return bitmap;
  }

  // Whether the picture patched from the last one is the one drawn whole.
  bool PatchedAsDrawnWhole() {
    const Bitmap patched = Screen().Capture();
    // A new background colour touches the whole picture and so forces a full redraw; changing it
    // back forces another, which the second capture sees. The patched picture has to be captured
    // before that. Red must be 0 beforehand, as it is in blue, or the camera would be left
    // altered.
    camera.background.r = 1;
    Screen().Draw();
    camera.background.r = 0;
    return patched.pixels == Screen().Capture().pixels;
  }

  test::World world{{}, {.width = 90, .height = 160}};
  // Declared after the world, as it needs a running scene. A restart of the world takes this
  // camera away, so a test that restarts has to make another.
  Camera& camera = Scene().Create("Camera").SetPosition({0, 20, 0}).SetEuler({90, 0, 0}).Add<Camera>();
};

TEST_F(Render, DrawsTheNearestSurfaceWhereTheCameraSaysAndFollowsChanges) {
  // Added first though it lies on top, so the order of drawing alone cannot explain the result.
  MeshRenderer& upper = AddCube({2, 3, 5}, Vec3(2), {.color = kRed, .lit = false});
  AddCube({2, 0, 5}, Vec3(2), {.color = kGreen, .lit = false});
  // x 2 is 45 + 20 = 65 pixels across, and z 5 is 80 - 50 = 30 down from the top.
  EXPECT_THAT(Screen().Capture().At(65, 30), Shows(kRed));
  EXPECT_THAT(ColorAt({-2, 0, 5}), Shows(kBlue));
  EXPECT_THAT(ColorAt({2, 0, -5}), Shows(kBlue));

  upper.material.color.a = 0.5f;
  EXPECT_THAT(ColorAt({2, 0, 5}), Shows(Color{0.5f, 0.5f, 0}));
  upper.Object().SetActive(false);
  EXPECT_THAT(ColorAt({2, 0, 5}), Shows(kGreen));
  camera.layers = MaskOf(1);
  EXPECT_THAT(ColorAt({2, 0, 5}), Shows(kBlue));
  EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(Render, ShadowsFallAwayFromTheSun) {
  Sun& sun = Scene().Create("Sun").SetEuler({45, 0, 0}).Add<Sun>();
  sun.lighting = {.sunlight = {0.707f, 0.707f, 0.707f}, .sky = {0.25f, 0.25f, 0.25f}};
  AddCube({0, -0.5f, 0}, {20, 1, 20}, {});
  MeshRenderer& cube = AddCube({0, 4, 0}, Vec3(2), {});
  // Sunlight meets level faces at 45 degrees: 0.707 * 0.707 = 0.5, and the sky adds 0.25. In shade
  // the sky is all that is left.
  const Color lit{0.75f, 0.75f, 0.75f};
  // Light slants down at 45 degrees towards +z, so the cube, 4 above the floor, throws its shadow
  // 4 along.
  EXPECT_THAT(ColorAt({0, 0, 4}), Shows(sun.lighting.sky));
  EXPECT_THAT(ColorAt({0, 0, -4}), Shows(lit));
  EXPECT_THAT(ColorAt({0, 5, 0}), Shows(lit));

  sun.shadowRadius = 0;
  EXPECT_THAT(ColorAt({0, 0, 4}), Shows(lit));
  sun.shadowRadius = 30;
  cube.material.castsShadow = false;
  EXPECT_THAT(ColorAt({0, 0, 4}), Shows(lit));
}

TEST_F(Render, RedrawingOnlyWhatChangedLeavesNoTrace) {
  camera.Object().SetPosition({6, 30, -22}).SetEuler({50, -15, 0});
  Scene().Create("Sun").SetEuler({35, 70, 0}).Add<Sun>();
  AddCube({0, -0.5f, 0}, {30, 1, 30}, {});
  AddCube({-3, 2, 0}, {1, 4, 1}, {.color = kGreen});
  MeshRenderer& mover = AddCube(Vec3(0), Vec3(1), {.color = kRed});
  // Now far enough from the mover to be redrawn apart from it, now not.
  SceneObject& wanderer = AddCube(Vec3(0), Vec3(0.5f), {.color = kBlue}).Object();
  Random random(5);
  for (int step = 0; step < 24; ++step) {
    camera.orthographic = step < 12;
    // Takes in the switch of projection at step 12, which alters the whole picture, so that the
    // comparison below has only the cubes' changes to patch.
    Screen().Draw();
    // Hidden at steps 4, 9, 14 and 19 and back at the next, so the patch must cover a cube that
    // went or came as well as one that moved.
    mover.Object()
        .SetPosition(kUp * 2.f + random.OnUnitSphere() * 2.f)
        .SetEuler(random.OnUnitSphere() * 90.f)
        .SetActive(step % 5 != 4);
    wanderer.SetPosition({step % 6 - 2.5f, 0.5f, 6});
    // Widths of 0, 0.4 and 0.8 in turn: an outline reaches beyond the mesh, and a patch sized by
    // the mesh alone would leave rims behind.
    mover.material.outlineWidth = step % 3 * 0.4f;
    ASSERT_TRUE(PatchedAsDrawnWhole()) << "step " << step;
  }
}

// A floor of many tiles is one mesh, which a small patch draws only in part.
TEST_F(Render, LargeMeshesDrawnInPartLeaveNoTrace) {
  camera.Object().SetPosition({6, 30, -22}).SetEuler({50, -15, 0});
  Scene().Create("Sun").SetEuler({35, 70, 0}).Add<Sun>();
  // Where x + z is odd and negative the remainder is -1, which still counts as true, so the
  // chequer holds on both sides of 0.
  const MeshPtr tiles = SharedMesh("tiles", [](MeshBuilder& mesh) {
    for (int x = -10; x < 10; ++x) {
      for (int z = -10; z < 10; ++z)
        mesh.Colored((x + z) % 2 ? kGreen : kWhite).Box({x + 0.5f, 0, z + 0.5f}, {0.9f, 0.2f, 0.9f});
    }
  });
  // Turned and stretched unevenly, so that picking the triangles under a patch has to take the
  // object's matrix into account.
  Scene().Create("Floor").SetEuler({0, 20, 0}).SetLocalScale({1.2f, 1, 0.8f}).Add<MeshRenderer>(tiles);
  MeshRenderer& mover = AddCube(Vec3(0), Vec3(0.6f), {.color = kRed});
  Random random(3);
  for (int step = 0; step < 16; ++step) {
    camera.orthographic = step < 8;
    Screen().Draw();
    mover.Object().SetPosition({random.Range(-9.f, 9.f), 0.5f, random.Range(-9.f, 9.f)});
    mover.material.outlineWidth = step % 2 * 0.2f;
    ASSERT_TRUE(PatchedAsDrawnWhole()) << "step " << step;
  }
}

// A mesh whose parts take turns between two columns, so that a patch on one column needs every other part,
// the parts between them a few triangles long or longer.
TEST_F(Render, LargeMeshesDrawnInPartsApartLeaveNoTrace) {
  for (const int between : {1, 4, 5}) {
    const MeshPtr columns = SharedMesh("columns " + std::to_string(between), [between](MeshBuilder& mesh) {
      for (int z = -7; z <= 7; ++z) {
        // This column ends at x -1.55 and the other starts at 1.3. The mover, between -3.25 and
        // -0.75, touches this one only, so the wanted boxes are split in the mesh by 1, 4 or 5
        // unwanted ones.
        mesh.Colored(z % 2 ? kGreen : kWhite).Box({-2, 0, z}, {0.9f, 0.2f, 0.9f});
        for (int far = 0; far < between; ++far)
          mesh.Colored(kGreen).Box({1.5f + far * 0.6f, 0, z}, Vec3(0.4f));
      }
    });
    SceneObject& floor = Scene().Create("Columns").Add<MeshRenderer>(columns).Object();
    MeshRenderer& mover = AddCube({-2, 0.5f, 0}, Vec3(1.5f), {.color = kRed});
    Random random(between);
    for (int step = 0; step < 12; ++step) {
      Screen().Draw();
      mover.Object().SetPosition({random.Range(-2.5f, -1.5f), 0.5f, random.Range(-6.f, 6.f)});
      ASSERT_TRUE(PatchedAsDrawnWhole()) << between << " apart, step " << step;
    }
    floor.SetActive(false);
    mover.Object().SetActive(false);
  }
}

// A puff that casts no shadow drifts through a pillar's shadow, so that the shadow map of the frame before
// would serve; meanwhile casters come, go and move, and the sun turns. The shadow at two points of the
// floor tells a map that was kept too long, as the redrawn picture may have kept it too.
TEST_F(Render, ShadowsKeptFromTheFrameBeforeAreThoseOfThisFrame) {
  camera.Object().SetPosition({6, 30, -22}).SetEuler({50, -15, 0});
  Sun& sun = Scene().Create("Sun").SetEuler({35, 70, 0}).Add<Sun>();
  AddCube({0, -0.5f, 0}, {30, 1, 30}, {});
  SceneObject& pillar = AddCube({-3, 2, 0}, {1, 4, 1}, {.color = kGreen}).Object();
  SceneObject& block = AddCube({4, 1, 4}, Vec3(2), {.color = kRed}).Object();
  SceneObject& puff = AddCube(Vec3(0), Vec3(0.4f), {.color = kWhite, .castsShadow = false}).Object();
  const Color lit = ColorAt({4, 0, -4});
  // Whether each point lies in shade afterwards: one in the pillar's shadow under the first sun, one under
  // the second.
  const std::tuple<std::function<void()>, bool, bool> steps[] = {
      {[] {}, true, false},
      {[&] { pillar.SetActive(false); }, false, false},
      {[] {}, false, false},
      {[&] { pillar.SetActive(true); }, true, false},
      {[&] {
         block.SetPosition({-5, 1, -1});
       },
       true, false},
      {[] {}, true, false},
      {[&] {
         block.SetPosition({4, 1, 4});
       },
       true, false},
      {[&] {
         // Light now runs towards -x and +z: followed back from (-4, 0, 4.5), it is at about
         // (-2.5, 3, 0.5) when 3 units up, just inside the pillar.
         sun.Object().SetEuler({35, -20, 0});
       },
       false, true},
      {[] {}, false, true},
  };
  for (size_t step = 0; step < std::size(steps); ++step) {
    const auto& [change, firstShaded, secondShaded] = steps[step];
    // Moves at every step, so that there is a patch to draw even where the step changes nothing
    // else, and a kept shadow map could be put to use.
    puff.SetPosition({-1.5f + 0.1f * step, 0.3f, 1});
    change();
    EXPECT_EQ(ColorAt({-1, 0, 0.5f}) != lit, firstShaded) << "step " << step;
    EXPECT_EQ(ColorAt({-4, 0, 4.5f}) != lit, secondShaded) << "step " << step;
    ASSERT_TRUE(PatchedAsDrawnWhole()) << "step " << step;
  }
}

// Items that moved in the list, or came or went anywhere in it, and those alone are drawn anew.
TEST_F(Render, ChangedAreasAreThoseOfTheItemsThatCameOrWent) {
  View before{.size = {90, 160}, .viewProjection = glm::ortho(-10.f, 10.f, -10.f, 10.f, -10.f, 10.f)};
  for (int i = 0; i < 6; ++i)
    before.items.push_back({.mesh = CubeMesh(), .matrix = glm::translate(Mat4(1), Vec3(i * 3 - 8, 0, 0))});
  const DrawItem stranger{.mesh = CubeMesh(), .matrix = glm::translate(Mat4(1), Vec3(0, 6, 0))};
  const Coverage coverage(before);
  const auto areaOf = [&](const DrawItem& item) { return coverage.OfBody(item); };
  using Edit = std::function<void(DrawList&)>;
  // The last entry lists the items that differ, the one gone before the one that came. Copies are
  // counted, so a second one beside its twin is one addition.
  const std::tuple<const char*, Edit, std::vector<DrawItem>> cases[] = {
      {"the same", [](DrawList&) {}, {}},
      {"in another order", [](DrawList& items) { std::ranges::reverse(items); }, {}},
      {"one more in the middle",
       [&](DrawList& items) { items.insert(items.begin() + 3, stranger); },
       {stranger}},
      {"one more at the start", [&](DrawList& items) { items.insert(items.begin(), stranger); }, {stranger}},
      {"one more at the end", [&](DrawList& items) { items.push_back(stranger); }, {stranger}},
      {"the first gone", [](DrawList& items) { items.erase(items.begin()); }, {before.items.front()}},
      {"the last gone", [](DrawList& items) { items.pop_back(); }, {before.items.back()}},
      {"one in the middle replaced",
       [&](DrawList& items) { items[2] = stranger; },
       {before.items[2], stranger}},
      {"a twin added beside its twin",
       [&](DrawList& items) { items.insert(items.begin() + 1, items[1]); },
       {before.items[1]}},
      {"all gone", [](DrawList& items) { items.clear(); }, before.items},
  };
  for (const auto& [name, edit, changed] : cases) {
    View after = before;
    edit(after.items);
    std::vector<PictureArea> expected;
    // Merged piece by piece in the order listed, which matters because the areas are compared one
    // by one.
    for (const DrawItem& item : changed) MergeArea(expected, areaOf(item));
    const std::vector<PictureArea> areas = ChangedAreas(before, after);
    ASSERT_EQ(areas.size(), expected.size()) << name;
    for (size_t i = 0; i < areas.size(); ++i) {
      EXPECT_EQ(areas[i].low, expected[i].low) << name;
      EXPECT_EQ(areas[i].high, expected[i].high) << name;
    }
  }
}

// The threads are kept on one processor while a frame draws only small patches, and spread as soon as one
// draws more, its shadow map included.
TEST_F(Render, SmallPatchesKeepTheFillingThreadsTogetherAndLargerWorkSpreadsThem) {
  camera.Object().SetPosition({6, 30, -22}).SetEuler({50, -15, 0});
  Scene().Create("Sun").SetEuler({35, 70, 0}).Add<Sun>();
  AddCube({0, -0.5f, 0}, {30, 1, 30}, {});
  SceneObject& pebble = AddCube({4, 0.15f, 4}, Vec3(0.3f), {.color = kRed}).Object();
  SceneObject& puff = AddCube(Vec3(0), Vec3(0.2f), {.color = kWhite, .castsShadow = false}).Object();
  // The first picture is drawn in full before the threads are looked for, so that they exist by
  // then and the first row starts from a settled frame.
  Screen().Draw();
  const int processors = test::ProcessorsOfTheProcess();
  if (processors < 2 || test::ProcessorsOfFillingThreads().empty())
    GTEST_SKIP() << "software GL fills in the pixels on the drawing thread here";

  const std::pair<std::function<void()>, bool> frames[] = {
      {[&] {
         puff.SetPosition({0.1f, 0, 0});
       },
       true},
      {[&] {
         puff.SetPosition({0.2f, 0, 0});
       },
       true},
      // A caster that moves, however small, has the whole shadow map drawn anew.
      {[&] {
         pebble.SetPosition({4.1f, 0.15f, 4});
       },
       false},
      {[&] {
         puff.SetPosition({0.3f, 0, 0});
       },
       true},
      {[&] {
         camera.Object().SetPosition({6.5f, 30, -22});
       },
       false},
      {[&] {
         puff.SetPosition({0.4f, 0, 0});
       },
       true},
      {[&] { puff.SetLocalScale(Vec3(3)); }, false},
  };
  for (size_t frame = 0; frame < std::size(frames); ++frame) {
    const auto& [change, together] = frames[frame];
    change();
    Screen().Draw();
    // Read straight after the frame: the comparison below redraws everything and spreads the
    // threads, so each row marked true also shows them being gathered again.
    for (const int held : test::ProcessorsOfFillingThreads())
      EXPECT_EQ(held, together ? 1 : processors) << "frame " << frame;
    ASSERT_TRUE(PatchedAsDrawnWhole()) << "frame " << frame;
  }

  // A batch just under the limit is small, one at it is not; and each frame judges anew.
  RenderThreads threads;
  const float small = RenderThreads::kSmallShare * 0.99f;
  for (const auto& [share, together] :
       {std::pair{small, true}, {RenderThreads::kSmallShare, false}, {small, true}}) {
    threads.BeginFrame();
    threads.Fit(share);
    for (const int held : test::ProcessorsOfFillingThreads())
      EXPECT_EQ(held, together ? 1 : processors) << share;
  }
}

TEST_F(Render, OutlinesSurroundAndEdgesAreSmoothed) {
  AddCube(Vec3(0), Vec3(2), {.color = kRed, .lit = false, .outlineWidth = 1, .outlineColor = kGreen});
  EXPECT_THAT(ColorAt(Vec3(0)), Shows(kRed));
  EXPECT_THAT(ColorAt({1.3f, 0, 0}), Shows(kGreen));
  EXPECT_THAT(ColorAt({2.3f, 0, 0}), Shows(kBlue));

  AddCube({0, 0, 5}, {2.1f, 1, 2}, {.color = kRed, .lit = false});
  // Its edge at x 1.05 falls at pixel 55.5, so half of pixel 55 is red and half blue.
  EXPECT_THAT(ColorAt({1.05f, 0, 5}), Shows(Color{0.5f, 0, 0.5f}));
}

TEST_F(Render, BlendShapeStretchesAndOnlyPaintTakesTheMaterial) {
  const MeshPtr mesh = SharedMesh("stretching", [](MeshBuilder& builder) {
    // At weight 50 half of the 6 is added, which moves the upper side from z 1 to 4, between the
    // two points checked below.
    builder.Deformed([](Vertex& vertex) { vertex.blendOffset.z = vertex.position.z > 0 ? 6 : 0; },
                     [&] { builder.Box(Vec3(0), Vec3(2)); });
    builder.Colored(kGreen).Box({0, 0, -4}, Vec3(2));
  });
  MeshRenderer& renderer =
      Scene().Create("Mesh").Add<MeshRenderer>(mesh, Material{.color = kRed, .lit = false});
  renderer.blendShapeWeight = 50;
  EXPECT_THAT(ColorAt({0, 0, 3.7f}), Shows(kRed));
  EXPECT_THAT(ColorAt({0, 0, 4.3f}), Shows(kBlue));
  EXPECT_THAT(ColorAt({0, 0, -4}), Shows(kGreen));
}

TEST_F(Render, LineRunsBetweenItsPoints) {
  LineRenderer& line = Scene().Create("Line").Add<LineRenderer>();
  line.from = {-3, 0, -3};
  line.to = {2, 0, 2};
  line.width = 0.6f;
  EXPECT_THAT(ColorAt({1.5f, 0, 1.5f}), Shows(kWhite));
  EXPECT_THAT(ColorAt({2.5f, 0, 2.5f}), Shows(kBlue));
  // Inside the square that the end points span, yet 1.41 from the line itself, whose half width is
  // 0.3.
  EXPECT_THAT(ColorAt({1, 0, -1}), Shows(kBlue));
}

TEST_F(Render, CameraTextureIsUprightTransparentAndLive) {
  Camera& preview = Scene().Create("Preview").SetPosition({100, 0, -10}).Add<Camera>();
  const TexturePtr texture = preview.RenderToTexture(32, 32);
  EXPECT_EQ(Camera::Main(), &camera);
  MeshRenderer& cube = AddCube({100, 3, 0}, Vec3(3), {.color = kRed, .lit = false});
  // The cube is above the line of sight and shows in row 8 of 32, so row 0 is the top.
  EXPECT_THAT(Read(*texture).At(16, 8), Shows(kRed));
  EXPECT_THAT(Read(*texture).At(16, 24), Shows(kTransparent));

  cube.material.color = kGreen;
  world.Step();
  EXPECT_THAT(Read(*texture).At(16, 8), Shows(kGreen));
  // Destroy takes effect at the end of the step. The texture is still held here, and turns
  // transparent rather than keeping the last picture.
  preview.Object().Destroy();
  world.Step();
  EXPECT_THAT(Read(*texture).At(16, 8), Shows(kTransparent));
}

TEST_F(Render, StillPictureFitsTheModelAndLeavesNothingBehind) {
  Scene().RegisterTemplate("bar", [](SceneObject& bar) {
    // Far off centre and four times as wide as high: the picture has to follow the model, fit its
    // width and leave rows above and below empty.
    bar.SetLocalPosition({50, 0, 0})
        .SetLocalScale({40, 10, 1})
        .Add<MeshRenderer>(CubeMesh(), Material{.color = kRed, .lit = false});
  });
  const StillOptions options{.width = 440, .height = 440, .viewEuler = Vec3(0)};
  const TexturePtr picture = StillPicture("bar", options);
  EXPECT_EQ(StillPicture("bar", options), picture);
  EXPECT_EQ(StillPicture("bar", {.width = 1800, .height = 1000})->Height(), 50);
  EXPECT_EQ(Scene().FindByName("bar"), nullptr);
  const Bitmap bitmap = Read(*picture);
  EXPECT_THAT(bitmap.At(2, 20), Shows(kRed));
  EXPECT_THAT(bitmap.At(37, 20), Shows(kRed));
  EXPECT_THAT(bitmap.At(20, 12), Shows(kTransparent));
}

TEST_F(Render, TexturesAndMeshesOutliveTheirContext) {
  Texture texture(Bitmap(2, 2, kRed.WithAlpha(0.5f)));
  for (int run = 0; run < 2; ++run) {
    Scene().Create("Camera").Add<Camera>();
    AddCube({0, 0, 0}, Vec3(0.1f), {});
    AddCube({0, 0, 5}, {20, 20, 1}, {.color = kGreen, .lit = false});
    // Colours come back multiplied by their alpha: 1 * 0.5 = 0.5. The texture is made outside the
    // loop and so is read in two runs.
    EXPECT_THAT(Read(texture).At(1, 1), Shows(Color{0.5f, 0, 0, 0.5f}));
    // Green by either camera, as the first run has the fixture's as well: the wall fills the new
    // one's view, and from above it covers z 4.5 to 5.5, where row 30 is z 5.
    EXPECT_THAT(Screen().Capture().At(45, 30), Shows(kGreen));
    world.Restart();
  }
}

TEST_F(Render, ScreenshotsAndShadersReportFailure) {
  Screen().SaveScreenshot(world.DataDir() / "shot.png");
  EXPECT_THAT(ReadFile(world.DataDir() / "shot.png").value(), testing::StartsWith("\x89PNG"));
  // The file just written stands where a folder would have to be.
  EXPECT_THROW(Screen().SaveScreenshot(world.DataDir() / "shot.png" / "inside.png"), std::system_error);
  EXPECT_THROW(LinkProgram("void main() { nonsense; }", "void main() {}"), FatalError);
}

TEST_F(Render, RaysPassThroughThePointsTheyWereAimedAt) {
  camera.Object().SetEuler({50, 30, 0});
  for (const bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    for (const Vec3 point : {Vec3(8, 0, 14), Vec3(5, 3, 16), Vec3(30, -9, 20)}) {
      const Ray ray = camera.ScreenToRay(camera.WorldToScreen(point));
      // Holds only if the direction has length 1 and the point lies ahead of the origin, in both
      // projections.
      EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(ray.origin, point), point), 0.01f);
    }
  }
}

TEST_F(Render, NarrowScreenKeepsTheWidthOfTheView) {
  camera.narrowestAspect = 1;
  // 90 by 160 is narrower than 1 to 1, so the view keeps the 16 units of width it would have at 1
  // to 1, and x 8 is the right edge. By height alone it would lie at 45 + 80 = 125.
  EXPECT_NEAR(camera.WorldToScreen({8, 0, 0}).x, 90, 0.01f);
}

TEST(Display, KeepsAPortraitAreaInAnyWindow) {
  // The first window is used whole. The second is too wide and keeps 160 * 9 / 16 = 90 in the
  // middle, (290 - 90) / 2 = 100 from the left; the third is too tall and keeps 40 * 5 / 2 = 100,
  // also 100 from the top.
  const struct {
    glm::ivec2 window;
    Vec2 area, corner;
  } cases[] = {
      {{108, 234}, {108, 234}, {0, 0}}, {{290, 160}, {90, 160}, {100, 0}}, {{40, 300}, {40, 100}, {0, 100}}};
  for (const auto& [window, area, corner] : cases) {
    test::World world({}, {.width = window.x, .height = window.y});
    Scene().Create("Camera").Add<Camera>().background = kRed;
    EXPECT_EQ(Screen().Size(), area);
    EXPECT_EQ(Screen().WindowToScreen(corner), Vec2(0));
    const Bitmap picture = Screen().Capture();
    EXPECT_THAT(picture.At(0, 0), Shows(kRed));
    EXPECT_THAT(picture.At(area.x - 1, area.y - 1), Shows(kRed));
  }
}

}  // namespace
}  // namespace kesto
