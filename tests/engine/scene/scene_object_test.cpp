/*
 * Checks world poses, searches by tag and type, and the drawing of objects moved in fixed steps.
 * Where results could go stale after a change, the expected value is worked out afresh by another
 * route: a product of local rotations, or a walk from the scene's roots. The random tests use
 * fixed seeds, so a failure comes back with the same change or round number.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "support/world.h"

namespace kesto {
namespace {

TEST(SceneObject, FollowsItsParentAndKeepsItsWorldPoseWhenReparented) {
  const test::World world;
  SceneObject& ramp = Scene().Create("ramp").SetPosition({0, 5, 0}).SetLocalScale(Vec3(2));
  SceneObject& car = Scene().Create("car").SetPosition({0, 5, 4});
  const SceneObject& wheel = car.AddChild("wheel", {0, 0, 1});
  // The ramp's scale of 2 must not move or enlarge the car, so its local position becomes (0, 0,
  // 2) and its local scale 0.5.
  car.SetParent(&ramp);
  EXPECT_EQ(wheel.Position(), Vec3(0, 5, 5));

  // The wheel lies 5 in front of the ramp. A quarter turn about y carries that offset from (0, 0,
  // 5) to (5, 0, 0), so the wheel ends at (5, 5, 0).
  ramp.SetEuler({0, 90, 0});
  car.SetParent(nullptr);
  EXPECT_LT(glm::distance(wheel.Position(), Vec3(5, 5, 0)), 1e-5);
  EXPECT_EQ(car.LocalScale(), Vec3(1));
  // The wheel is a child of the car, so this would close a loop in the hierarchy.
  EXPECT_THROW(car.SetParent(car.FindChild("wheel")), std::logic_error);
}

TEST(SceneObject, WorldRotationFollowsEveryAncestorWhateverWasReadBefore) {
  const test::World world;
  SceneObject& truck = Scene().Create("truck");
  SceneObject& ramp = truck.AddChild("ramp");
  const SceneObject& car = ramp.AddChild("car");
  const auto expected = [&] { return truck.LocalRotation() * ramp.LocalRotation() * car.LocalRotation(); };
  Random random(2);
  for (int change = 0; change < 60; ++change) {
    // Read one of the two world figures, or neither, and then turn one of the three.
    if (change % 3 == 0) (void)car.Rotation();
    if (change % 3 == 1) (void)car.WorldMatrix();
    // The remainder by 7 keeps the choice of object from running in step with the choice of read
    // above. With change % 3 alone, the truck would be turned just after Rotation() was read and
    // at no other time; this way all nine pairs occur.
    SceneObject& turned = *std::array{&truck, &ramp, &const_cast<SceneObject&>(car)}[change % 7 % 3];
    turned.SetLocalEuler(random.OnUnitSphere() * 180.f);
    // The comparison is exact, so the product has to be formed from the root downwards, in the
    // order that expected() uses.
    ASSERT_EQ(car.Rotation(), expected()) << "change " << change;
    ASSERT_LT(glm::distance(car.Forward(), Vec3(car.WorldMatrix() * Vec4(kForward, 0))), 1e-5f);
  }
}

TEST(SceneObject, TagIsFoundOnlyWhereTheSearchCanSeeIt) {
  const test::World world;
  SceneObject& panel = Scene().Create("panel");
  SceneObject& button = panel.AddChild("button");
  EXPECT_EQ(Scene().FindByTag("CamButton"), nullptr);
  button.SetTag("CamButton");
  EXPECT_EQ(Scene().FindByTag("CamButton"), &button);

  panel.SetActive(false);
  EXPECT_EQ(Scene().FindByTag("CamButton"), nullptr);
  EXPECT_EQ(Scene().FindByTag("CamButton", Search::IncludeInactive), &button);
  // The tag changes while the button cannot be seen. Reactivating the panel must bring it back
  // under the new tag, not the one it had when it was hidden.
  button.SetTag("RotateButton");
  panel.SetActive(true);
  EXPECT_EQ(Scene().FindByTag("CamButton"), nullptr);
  EXPECT_EQ(Scene().FindByTag("RotateButton"), &button);

  SceneObject& other = Scene().Create("other").SetTag("RotateButton");
  // Two objects share the tag here. Removing the first must leave the second findable.
  button.DestroyNow();
  EXPECT_EQ(Scene().FindByTag("RotateButton"), &other);
  // Switching the object off and on must not register it twice, or one entry would outlive the
  // change of tag.
  other.SetActive(false);
  other.SetActive(true);
  other.SetTag("");
  EXPECT_EQ(Scene().FindByTag("RotateButton"), nullptr);
  EXPECT_EQ(Scene().FindByTag(""), nullptr);
}

// Wheel must turn up in searches for Part as well. IHorn is no Behaviour, so a search for it has
// to recognise the interface on a component and return a pointer to that base, which need not have
// the address of the Behaviour.
struct Part : Behaviour {};
struct Wheel : Part {};
struct Lamp : Behaviour {};
struct IHorn {
  virtual ~IHorn() = default;
};
struct Horn : Behaviour, IHorn {};

// The answer of a walk of the whole scene, which the searches must match.
template <class T>
std::vector<T*> Walked(Search search) {
  std::vector<T*> found;
  for (SceneObject* root : Scene().Roots()) {
    // An inactive root hides all that is beneath it, so its whole tree is passed over.
    if (search == Search::ActiveOnly && !root->IsActiveSelf()) continue;
    std::ranges::copy(root->GetAllInChildren<T>(search), std::back_inserter(found));
  }
  return found;
}

template <class T>
void ExpectSearchesAgree(int round) {
  for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
    const std::vector<T*> walked = Walked<T>(search);
    // Comparing the vectors checks the order too, and that nothing is listed twice. Find must give
    // the first of the same list, or null if it is empty.
    ASSERT_EQ(Scene().FindAll<T>(search), walked) << typeid(T).name() << ", round " << round;
    ASSERT_EQ(Scene().Find<T>(search), walked.empty() ? nullptr : walked.front()) << "round " << round;
  }
}

TEST(SceneObject, SearchesFindWhatAWalkOfTheSceneFindsInItsOrder) {
  const test::World world;
  Random random(8);
  std::vector<SceneObject*> objects;
  const auto any = [&] { return objects[random.Range(0, static_cast<int>(objects.size()) - 1)]; };
  const auto grow = [&](int count) {
    for (int i = 0; i < count; ++i) {
      // The test for an empty list comes first because any() needs at least one object to pick
      // from.
      SceneObject* parent = objects.empty() || random.Range(0, 4) == 0 ? nullptr : any();
      SceneObject& object = Scene().Create("o", parent);
      for (int part = random.Range(0, 3); part > 0; --part) {
        switch (random.Range(0, 3)) {
          case 0:
            object.Add<Part>();
            break;
          case 1:
            object.Add<Wheel>();
            break;
          case 2:
            object.Add<Lamp>();
            break;
          default:
            object.Add<Horn>();
            break;
        }
      }
      objects.push_back(&object);
    }
  };
  grow(20);
  for (int round = 0; round < 30; ++round) {
    grow(round < 15 ? 10 : 1);
    for (int change = 0; change < 4; ++change) {
      SceneObject& picked = *any();
      switch (random.Range(0, 3)) {
        case 0:
          picked.SetActive(!picked.IsActiveSelf());
          break;
        case 1: {
          SceneObject* parent = any();
          // An object cannot go beneath itself or its own descendants; such a pick makes it a root
          // instead.
          picked.SetParent(random.Range(0, 3) == 0 || parent->IsUnder(picked) ? nullptr : parent);
          break;
        }
        case 2:
          picked.SetSiblingIndex(0);
          break;
        default:
          if (picked.Behaviours().empty()) break;
          picked.Behaviours().front()->DestroyBehaviour();
          break;
      }
    }
    if (round % 5 == 4) {
      SceneObject& doomed = *any();
      // The list is thinned before the destruction, while the hierarchy can still be asked.
      // IsUnder has to hold for the doomed object itself too, or its dangling pointer would stay
      // in the list.
      std::erase_if(objects, [&](SceneObject* object) { return object->IsUnder(doomed); });
      doomed.DestroyNow();
    }
    const_cast<test::World&>(world).Step();
    ExpectSearchesAgree<Part>(round);
    ExpectSearchesAgree<Wheel>(round);
    ExpectSearchesAgree<Horn>(round);
    ExpectSearchesAgree<IHorn>(round);
    ExpectSearchesAgree<Behaviour>(round);
  }
}

TEST(SceneObject, FixedStepMotionIsDrawnEvenlyAtThirtyFrames) {
  struct Mover : Behaviour {
    // One unit along z for each fixed step.
    void OnFixedStep() override { Object().SetPosition(Object().Position() + kForward); }
  };
  test::World world;
  SceneObject& car = Scene().Create("car");
  car.Add<Mover>();
  car.InterpolateBetweenSteps();
  const SceneObject& body = car.AddChild("body");

  // One frame goes by first, so that the loop measures steady motion and not the start.
  world.Step();
  for (int frame = 0; frame < 6; ++frame) {
    const float before = body.DrawMatrix()[3].z;
    world.Step();
    // Fifty steps a second over 30 frames make 1.667 units a frame. Drawn without blending, the
    // car would advance by one unit in some frames and two in others. The figure is read from the
    // child, which must follow its parent's blended pose.
    EXPECT_NEAR(body.DrawMatrix()[3].z - before, 50.f / 30, 1e-3);
  }
  // A position set outside the fixed step is a jump: it is drawn at once, not blended from the old
  // place.
  car.SetPosition({0, 0, -9});
  EXPECT_EQ(body.DrawMatrix()[3].z, -9);
}

}  // namespace
}  // namespace kesto
