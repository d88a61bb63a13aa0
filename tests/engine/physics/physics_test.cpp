/*
 * Exercises rays, rigid bodies and triggers in test worlds. Objects made through Scene() go into
 * the current world, so a test creates its world first; Run and Step then advance it, while a
 * Raycast needs no step to see a change. Expected values come from arithmetic on edges, falls and
 * speeds, or from a second calculation: Bullet's own contact test for triggers, and a walk in
 * small steps for rays. The random cases use fixed seeds, so a failing case number comes up again.
 */
#include "engine/physics/physics.h"

#include <functional>

#include <btBulletCollisionCommon.h>
#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/world.h"

namespace kesto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The position is the centre and the size the full edge length: a floor of height 1 at y -0.5 has
// its top at 0, and a unit box rests on it at 0.5.
SceneObject& Box(std::string name, Vec3 position, Vec3 size = Vec3(1)) {
  SceneObject& box = Scene().Create(std::move(name)).SetPosition(position);
  box.Add<BoxCollider>(size);
  return box;
}

// The ray goes towards +z, and a miss gives an empty name, so one comparison covers both whether
// it hit and what.
std::string HitName(Vec3 origin, float length = kUnlimited, LayerMask layers = kAllLayers) {
  const auto hit = Physics().Raycast({origin, kForward}, length, layers);
  return hit ? hit->object->name : "";
}

// Notes entries and exits, and counts stays.
struct Witness : Behaviour {
  std::vector<std::string> seen;
  int stays = 0;

  void OnTriggerEnter(SceneObject& other) override { seen.push_back("enter " + other.name); }
  void OnTriggerStay(SceneObject&) override { ++stays; }
  void OnTriggerExit(SceneObject& other) override { seen.push_back("exit " + other.name); }
};

TEST(Physics, RayFindsTheNearestSolidColliderWithinItsLengthAndLayers) {
  test::World world;
  Box("far", {0, 0, 900}).layer = 3;
  Box("near", {0, 0, 5});
  // The trigger is the closest of the three, yet rays pass through it.
  Box("volume", {0, 0, 2}).Get<BoxCollider>()->isTrigger = true;

  const auto hit = Physics().Raycast({Vec3(0), kForward});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "near");
  // The unit box at z 5 begins at 4.5, which also puts a ray of length 4.4 just short of it.
  EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
  EXPECT_NEAR(hit->point.z, 4.5f, 0.01f);
  EXPECT_NEAR(hit->normal.z, -1, 0.01f);
  EXPECT_EQ(HitName(Vec3(0), 4.4f), "");
  EXPECT_EQ(HitName(Vec3(0), kUnlimited, MaskOf(3)), "far");
  EXPECT_EQ(HitName({0, 0, 5}), "far") << "from inside";
  EXPECT_EQ(HitName({0.55f, 0, 0}), "");
}

TEST(Physics, RaySeesChangesAtOnce) {
  test::World world;
  SceneObject& parent = Scene().Create("parent");
  SceneObject& box = Box("box", {0, 0, 5});
  box.SetParent(&parent);
  ASSERT_EQ(HitName({2, 0, 0}), "");

  // Nothing steps the world between these changes and the rays, so each ray must take poses, sizes
  // and activity as they are at that moment.
  parent.SetPosition({2, 0, 0});
  EXPECT_EQ(HitName({2, 0, 0}), "box");
  // Scaled by 4, the box reaches 2 up from its centre, so a ray at 1.9 hits.
  box.SetLocalScale({1, 4, 1});
  EXPECT_EQ(HitName({2, 1.9f, 0}), "box");
  // The turn lays the long side along x, from 0 to 4 about the parent at 2.
  box.SetLocalEuler({0, 0, 90});
  EXPECT_EQ(HitName({3.9f, 0, 0}), "box");
  // 0.5 * 4 is a length of 2, so the box now ends at x 3.
  box.Get<BoxCollider>()->size.y = 0.5f;
  EXPECT_EQ(HitName({3.9f, 0, 0}), "");
  parent.SetActive(false);
  EXPECT_EQ(HitName({2, 0, 0}), "");
}

TEST(Physics, BodiesFallAndRestUnlessKinematicOrConstrained) {
  test::World world;
  Box("floor", {0, -0.5f, 0}, {40, 1, 40});
  auto& falling = Box("falling", {0, 5, 0}).Add<RigidBody>();
  auto& held = Box("held", {3, 5, 0}).Add<RigidBody>();
  auto& railed = Box("railed", {6, 5, 0}).Add<RigidBody>();
  auto& shapeless = Scene().Create("shapeless").Add<RigidBody>();
  auto& ghost = Box("ghost", {-3, 5, 0}).Add<RigidBody>();
  // This mask leaves out the floor's layer, so the body falls through it.
  ghost.collidesWith = MaskOf(1);
  held.isKinematic = true;
  // Motion is locked along y and z: gravity and the z part of the velocity have no effect, and 2 s
  // at 1 m/s take x from 6 to 8.
  railed.constraints.position = {false, true, true};
  railed.velocity = {1, 0, 1};

  world.Run(2);
  EXPECT_NEAR(falling.Object().Position().y, 0.5f, 0.05f);
  EXPECT_EQ(held.Object().Position(), Vec3(3, 5, 0));
  EXPECT_LT(glm::distance(railed.Object().Position(), Vec3(8, 5, 0)), 0.05f);
  // Free fall for 2 s covers about 19.6 m, from 5 to about -14.6.
  EXPECT_LT(ghost.Object().Position().y, -10);
  EXPECT_NEAR(shapeless.Object().Position().y, -9.81f * 2, 0.5f);

  // It follows a parent while kinematic, and falls from there once it is not.
  SceneObject& carrier = Scene().Create("carrier");
  held.Object().SetParent(&carrier);
  carrier.SetPosition({0, 0, 7});
  held.isKinematic = false;
  world.Run(2);
  // The parent's z of 7 was taken on while kinematic, and the fall from y 5 ends on the floor.
  EXPECT_LT(glm::distance(held.Object().Position(), Vec3(3, 0.5f, 7)), 0.1f);
}

// A body left at rest long enough to sleep still answers to everything that should move it.
TEST(Physics, BodyAtRestAnswersWhateverDisturbsIt) {
  struct Case {
    const char* disturbance;
    std::function<void(SceneObject& floor, RigidBody& body)> disturb;
    Vec3 moved;  // Of the body, within a second.
  };
  const std::vector<Case> cases{
      {"floor lowered",
       [](SceneObject& floor, RigidBody&) {
         // The floor's top goes from 0 to -1.
         floor.SetPosition({0, -1.5f, 0});
       },
       {0, -1, 0}},
      {"floor gone", [](SceneObject& floor, RigidBody&) { floor.SetActive(false); }, {0, -4.9f, 0}},
      {"floor thinned",
       [](SceneObject& floor, RigidBody&) {
         // Now 0.2 high about its centre at -0.5, the floor has its top at -0.4.
         floor.Get<BoxCollider>()->size = {6, 0.2f, 6};
       },
       {0, -0.4f, 0}},
      {"floor tilted",
       [](SceneObject& floor, RigidBody&) {
         // The turn raises the +x side, so the body slides down towards -x.
         floor.SetEuler({0, 0, 60});
       },
       {-1, -1, 0}},
      {"pushed",
       [](SceneObject&, RigidBody& body) {
         body.velocity = {2, 0, 0};
       },
       {1.5f, 0, 0}},
      {"gravity turned",
       [](SceneObject&, RigidBody& body) {
         // Half of 9.81 over one second is 4.9, now upwards.
         body.gravity = {0, 9.81f, 0};
       },
       {0, 4.9f, 0}},
      {"lifted by its script",
       [](SceneObject&, RigidBody& body) {
         // Lifted by 1.5, the body needs about 0.55 s to fall back, so after a second y is as
         // before and the 2 along x is left.
         body.Object().SetPosition({2, 2, 0});
       },
       {2, 0, 0}},
      {"hit by another body",
       [](SceneObject&, RigidBody&) {
         // The gap between the two boxes is 1 m, which the ball crosses in about 0.17 s, leaving
         // the rest of the second for the push to show.
         Box("ball", {-2, 0.5f, 0}).Add<RigidBody>().velocity = {6, 0, 0};
       },
       {1, 0, 0}},
  };
  for (const Case& test : cases) {
    test::World world;
    SceneObject& floor = Box("floor", {0, -0.5f, 0}, {6, 1, 6});
    auto& body = Box("body", {0, 0.5f, 0}).Add<RigidBody>();
    // Without friction a push or a hit is not braked before it is measured.
    body.friction = 0;
    world.Run(4);
    const Vec3 resting = body.Object().Position();
    ASSERT_LT(glm::distance(resting, Vec3(0, 0.5f, 0)), 0.05f) << test.disturbance;
    world.Run(1);
    // Compared exactly: a body at rest must not creep at all, so any later movement comes from the
    // disturbance.
    ASSERT_EQ(body.Object().Position(), resting) << test.disturbance;

    test.disturb(floor, body);
    world.Run(1);
    const Vec3 moved = body.Object().Position() - resting;
    for (int axis = 0; axis < 3; ++axis) {
      const float expected = test.moved[axis];
      // A zero means that the axis must stay put within 0.2. Otherwise the body must go more than
      // half the expected way in the expected direction: -0.4 needs a move below -0.2.
      if (expected == 0) {
        EXPECT_LT(std::abs(moved[axis]), 0.2f) << test.disturbance << ", axis " << axis;
        continue;
      }
      EXPECT_GT(moved[axis] * glm::sign(expected), std::abs(expected) * 0.5f)
          << test.disturbance << ", axis " << axis << ": moved " << moved[axis];
    }
  }
}

// What rolls slowly goes on rolling, and is not taken for at rest.
TEST(Physics, SlowBodyKeepsItsPace) {
  test::World world;
  Box("floor", {0, -0.5f, 0}, {40, 1, 40});
  auto& body = Box("body", {0, 0.5f, 0}).Add<RigidBody>();
  body.friction = 0;
  body.velocity = {0.1f, 0, 0};
  world.Run(5);
  EXPECT_NEAR(body.Object().Position().x, 0.5f, 0.05f);
}

TEST(Physics, TriggerReportsBodiesToBothSides) {
  test::World world;
  SceneObject& volume = Box("volume", Vec3(0), Vec3(2));
  volume.Get<BoxCollider>()->isTrigger = true;
  auto& atVolume = volume.Add<Witness>();
  // The wall reaches from z 0.7 to 1.7 and so overlaps the volume, which ends at 1.
  Box("wall", Vec3(0)).Get<BoxCollider>()->center = {0, 0, 1.2f};
  // The volume's edge at (1, 1) is 0.57 away from this centre, so a ball of radius 0.5 does not
  // touch it, though its bounding box, which begins at 0.9, overlaps the volume's.
  SceneObject& ball = Scene().Create("ball").SetPosition({1.4f, 1.4f, 0});
  ball.Add<SphereCollider>();
  auto& body = ball.Add<RigidBody>();
  body.isKinematic = true;
  auto& atBall = ball.Add<Witness>();

  world.Run(0.1);
  EXPECT_THAT(atVolume.seen, IsEmpty()) << "only the bounding boxes meet, and the wall has no body";

  ball.SetPosition(Vec3(0));
  world.Run(0.1);
  // Gravity is taken away first, so that the ball stays where it is once it is free to move. The
  // change from kinematic must not report a second entry.
  body.gravity = Vec3(0);
  body.isKinematic = false;
  world.Run(0.1);
  EXPECT_THAT(atVolume.seen, ElementsAre("enter ball"));
  // The ball was inside for 0.2 s, so a stay is reported about once in 0.02 s.
  EXPECT_NEAR(atVolume.stays, 10, 1);

  ball.SetPosition({0, 9, 0});
  world.Run(0.1);
  EXPECT_THAT(atVolume.seen, ElementsAre("enter ball", "exit ball"));
  EXPECT_THAT(atBall.seen, ElementsAre("enter volume", "exit volume"));
}

// Bullet's own contact test, on the same shapes where they stand.
bool BulletFindsContact(const SceneObject& a, const SceneObject& b) {
  struct Placed {
    btCompoundShape compound{false};
    // The compound keeps plain pointers to its children, so the shapes need an owner here for as
    // long as they are tested.
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    btCollisionObject object;

    explicit Placed(const SceneObject& placed) {
      const Vec3 scale = placed.WorldScale();
      for (const auto& behaviour : placed.Behaviours()) {
        const auto* collider = dynamic_cast<const Collider*>(behaviour.get());
        if (!collider) continue;
        // The transform below holds just turn and position, so the world scale goes into the sizes
        // and centres. A sphere stays a sphere under uneven scale, with the largest half extent as
        // its radius.
        const Vec3 half = glm::abs(collider->HalfExtents() * scale), center = collider->center * scale;
        const bool box = collider->GetShape() == Collider::Shape::Box;
        auto& part =
            parts.emplace_back(box ? static_cast<btCollisionShape*>(new btBoxShape({half.x, half.y, half.z}))
                                   : new btSphereShape(std::max({half.x, half.y, half.z})));
        compound.addChildShape(btTransform(btMatrix3x3::getIdentity(), {center.x, center.y, center.z}),
                               part.get());
      }
      const Quat turn = glm::normalize(placed.Rotation());
      const Vec3 at = placed.Position();
      object.setWorldTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), {at.x, at.y, at.z}));
      object.setCollisionShape(&compound);
    }
  };
  struct AnyContact : btCollisionWorld::ContactResultCallback {
    bool found = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      // Bullet may also report points that are still a small distance apart; those that touch or
      // overlap count.
      found |= point.getDistance() <= 0;
      return 0;
    }
  };
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  Placed first(a), second(b);
  AnyContact contact;
  world.contactPairTest(&first.object, &second.object, contact);
  return contact.found;
}

TEST(Physics, TriggerAgreesWithBulletOnBoxesAndSpheresAtAnyAngle) {
  test::World world;
  SceneObject& volume = Box("volume", Vec3(0), {2, 1.2f, 1.6f});
  volume.Get<BoxCollider>()->isTrigger = true;
  volume.Add<BoxCollider>(Vec3(1), Vec3(1, 0, 0)).isTrigger = true;
  auto& witness = volume.Add<Witness>();
  SceneObject& car = Scene().Create("car");
  car.Add<SphereCollider>(1, Vec3(0, 0, 1.8f));
  car.Add<SphereCollider>(1, Vec3(0, 0, -1.8f));
  car.Add<BoxCollider>(Vec3(3.6f, 2.1f, 5.6f), Vec3(0, 0.75f, 0));
  car.Add<RigidBody>().isKinematic = true;

  Random random(3);
  int inside = 0, cases = 0;
  while (cases < 400) {
    volume.SetEuler(random.OnUnitSphere() * 180.f).SetLocalScale(Vec3(random.Range(0.5f, 2.f)));
    car.SetPosition(random.OnUnitSphere() * random.Range(0.f, 6.f)).SetEuler(random.OnUnitSphere() * 180.f);
    // Stays are counted rather than entries, since the car may still be inside from the case
    // before, and then no new entry is reported.
    const int staysBefore = witness.stays;
    world.Step();
    const bool reported = witness.stays > staysBefore, expected = BulletFindsContact(volume, car);
    ASSERT_EQ(reported, expected) << "case " << cases;
    inside += expected;
    ++cases;
  }
  // These bounds are not a physical result; they make sure that the random cases hold enough
  // contacts and enough misses to test both answers.
  EXPECT_GT(inside, 100);
  EXPECT_LT(inside, 300);
}

// Whether the point lies in the collider, as its object stands.
bool Holds(const Collider& collider, Vec3 point) {
  const SceneObject& object = collider.Object();
  if (collider.GetShape() == Collider::Shape::Sphere) {
    const Vec3 half = glm::abs(collider.HalfExtents() * object.WorldScale());
    const float radius = std::max({half.x, half.y, half.z});
    return glm::distance(object.ToWorld(collider.center), point) <= radius;
  }
  // In the object's own space the box is upright and unscaled, so one comparison per axis is
  // enough. The 1 makes the point a position, which the matrix also translates.
  const Vec3 local = glm::inverse(object.WorldMatrix()) * Vec4(point, 1);
  return glm::all(glm::lessThanEqual(glm::abs(local - collider.center), collider.HalfExtents()));
}

TEST(Physics, RayMeetsBoxesAndSpheresWhereTheyStandAtAnyAngleAndScale) {
  test::World world;
  SceneObject& car = Scene().Create("car");
  const std::vector<const Collider*> parts{&car.Add<SphereCollider>(1, Vec3(0, 0, 1.8f)),
                                           &car.Add<SphereCollider>(1, Vec3(0, 0, -1.8f)),
                                           &car.Add<BoxCollider>(Vec3(3.6f, 2.1f, 5.6f), Vec3(0, 0.75f, 0))};
  constexpr float kLength = 12, kStep = 0.01f;
  Random random(5);
  int hits = 0, fromInside = 0;
  for (int cases = 0; cases < 500; ++cases) {
    car.SetPosition(random.OnUnitSphere() * random.Range(0.f, 2.f)).SetEuler(random.OnUnitSphere() * 180.f);
    car.SetLocalScale(Vec3(random.Range(0.5f, 2.f), random.Range(0.5f, 2.f), random.Range(0.5f, 2.f)));
    const Vec3 origin = random.OnUnitSphere() * random.Range(0.f, 9.f);
    // The ray aims at a point within 4 of the world's origin, where the car is, so that enough
    // rays meet it from starts up to 9 away.
    const Ray ray{origin, glm::normalize(random.OnUnitSphere() * random.Range(0.f, 4.f) - origin)};
    const auto at = [&](float along) { return ray.origin + ray.direction * along; };

    // Walked in small steps, past the parts that hold its start.
    std::vector<const Collider*> ahead;
    std::ranges::copy_if(parts, std::back_inserter(ahead),
                         [&](const Collider* part) { return !Holds(*part, origin); });
    // Counts cases, not parts: a start inside two parts still adds 1.
    fromInside += ahead.size() < parts.size();
    const auto meets = [&](float along) {
      return std::ranges::any_of(ahead, [&](const Collider* part) { return Holds(*part, at(along)); });
    };
    std::optional<float> expected;
    // The walk finds the first step that lies in a part, and the halving below narrows the entry
    // down: before stays outside, expected inside, and seven halvings bring 0.01 under 1e-4.
    for (float along = kStep; !expected && along <= kLength; along += kStep) {
      if (!meets(along)) continue;
      float before = along - kStep;
      for (expected = along; *expected - before > 1e-4f;) {
        const float middle = (before + *expected) / 2;
        (meets(middle) ? *expected : before) = middle;
      }
    }

    const auto hit = Physics().Raycast(ray, kLength);
    // A graze shorter than a step is passed over by the walk, but not by the ray.
    if (hit && !expected) expected = meets(hit->distance + 1e-4f) ? hit->distance : -1;
    // A hit reported where no part lies has got -1 above, which passes here and fails the distance
    // check below.
    ASSERT_EQ(hit.has_value(), expected.has_value()) << "case " << cases;
    if (!hit) continue;
    ++hits;
    EXPECT_NEAR(hit->distance, *expected, 2e-4f) << "case " << cases;
    EXPECT_NEAR(glm::distance(hit->point, at(hit->distance)), 0, 1e-4f);
    EXPECT_NEAR(glm::length(hit->normal), 1, 1e-4f);
    EXPECT_LT(glm::dot(hit->normal, ray.direction), 0) << "case " << cases;
    EXPECT_TRUE(std::ranges::any_of(ahead,
                                    [&](const Collider* part) {
                                      // A small step against the normal must lie in the same part
                                      // that a small step along it leaves, which catches a normal
                                      // that is reversed or belongs to another part.
                                      return Holds(*part, hit->point - hit->normal * 0.01f) &&
                                             !Holds(*part, hit->point + hit->normal * 0.01f);
                                    }))
        << "the normal leaves the part it met, case " << cases;
  }
  EXPECT_GT(hits, 150);
  EXPECT_GT(fromInside, 20);
}

TEST(Physics, TriggerHandlerMayDestroyWhatItCaught) {
  struct Shredder : Behaviour {
    // The object goes at once, inside the call that reports the entry, so the rest of that physics
    // step has to do without it.
    void OnTriggerEnter(SceneObject& other) override { other.DestroyNow(); }
  };
  test::World world;
  SceneObject& pit = Box("pit", {0, -3, 0});
  pit.Get<BoxCollider>()->isTrigger = true;
  pit.Add<Shredder>();
  const Ref<RigidBody> crate = Box("crate", Vec3(0)).Add<RigidBody>();

  // The crate has 2 m to fall before it touches the pit, which takes about 0.64 s.
  world.Run(2);
  // The Ref turns null when its body is destroyed, so it can be tested where a plain reference
  // would dangle.
  EXPECT_FALSE(crate);
  EXPECT_THAT(world.Errors(), IsEmpty());
}

TEST(Physics, SameInputsGiveTheSameRun) {
  const auto tumble = [] {
    test::World world;
    Box("floor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<SceneObject*> crates;
    for (int i = 0; i < 6; ++i) {
      // Shifted by 0.3 and turned further each time, the crates land on one another, where a small
      // difference between two runs would grow.
      crates.push_back(&Box("crate", {i * 0.3f, 1 + i * 1.5f, 0}).SetEuler(Vec3(i * 20.f)));
      crates.back()->Add<RigidBody>();
    }
    world.Run(3);
    std::vector<Mat4> poses;
    // The matrices are copied out because the crates end with the world when this call returns.
    for (const SceneObject* crate : crates) poses.push_back(crate->WorldMatrix());
    return poses;
  };
  // Exact equality, without a tolerance: the same steps must give the same numbers.
  EXPECT_TRUE(tumble() == tumble());
}

}  // namespace
}  // namespace kesto
