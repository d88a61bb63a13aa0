/*
 * Steps a burst and a steady stream through simulated frames and checks where the particles are
 * and how many are left.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "support/world.h"

namespace kesto {
namespace {

TEST(ParticleSystem, BurstFliesWithinItsConeAndDies) {
  test::World world;
  auto& system =
      Scene()
          .Create("Burst")
          .SetEuler({-90, 0, 0})
          .Add<ParticleSystem>(ParticleSystem::Settings{.burst = 40, .speed = {10, 10}, .spread = 30});
  system.Play();
  world.Step(15);
  DrawList drawn;
  system.Submit(drawn);
  ASSERT_EQ(drawn.size(), 40u);
  for (const DrawItem& item : drawn) {
    EXPECT_NEAR(glm::length(Vec3(item.matrix[3])), 5, 0.01f);
    // Within 30 degrees of straight up, 5 units of flight rise at least 5 * cos 30 = 4.33.
    EXPECT_GT(item.matrix[3].y, 4.32f);
  }
  world.Run(0.6);
  EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, StreamKeepsItsRateAndLingersAfterStop) {
  test::World world;
  auto& system = Scene().Create("Smoke").Add<ParticleSystem>(
      ParticleSystem::Settings{.burst = 3, .rate = 7, .lifetime = {5, 5}});
  for (int frame = 0; frame < 62; ++frame) {
    system.Play();
    world.Step();
  }
  system.Stop();
  world.Run(1);
  // Playing again does not repeat the burst: 62 frames at 30 a second give 2.07 * 7 = 14.5, so 14
  // whole particles join the 3.
  EXPECT_EQ(system.ParticleCount(), 3 + 14);
}

}  // namespace
}  // namespace kesto
