/*
 * Drives a two-state animator through a trigger and a bool, and reads the clip's progress and its
 * start and end hooks.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "support/world.h"

namespace kesto {
namespace {

TEST(Animator, ATriggerPlaysAClipOnceAndABoolHoldsItsEnd) {
  test::World world;
  std::string hooks;
  float progress = 0;
  auto& animator = Scene().Create("axe").Add<Animator>();
  animator.AddParameter("Cut", Animator::ParameterKind::Trigger);
  animator.AddParameter("Stuck", Animator::ParameterKind::Bool);
  animator.AddState({.name = "Rest"});
  animator.AddState(
      {"Swing", 0.5f, false, [&](float t) { progress = t; }, [&] { hooks += '<'; }, [&] { hooks += '>'; }});
  animator.AddTransition({.from = "Rest", .to = "Swing", .parameter = "Cut"});
  animator.AddTransition(
      {.from = "Swing", .to = "Rest", .parameter = "Stuck", .value = false, .afterClip = true});

  animator.SetTrigger("Cut");
  world.Step(7);
  // One step goes to entering Swing; the other six, of 1/30 s, are 0.2 s of the 0.5 s clip.
  EXPECT_NEAR(progress, 0.4, 1e-3);
  world.Run(2);
  EXPECT_EQ(hooks, "<>");
  EXPECT_EQ(progress, 1);

  animator.SetBool("Stuck", true);
  animator.Play("Swing");
  world.Run(2);
  // Stuck is true, so the transition back, which needs it false, keeps waiting after the clip has
  // ended.
  EXPECT_EQ(animator.CurrentState(), "Swing");
}

}  // namespace
}  // namespace kesto
