/*
 * Follows behaviours from waking to destruction and compares the order of their handlers with a
 * written list. A probe notes each call in the fixture and then runs the action set under that
 * name, which lets a test destroy, disable or throw from within a handler. Stepping the world
 * drives the frames, and taking the calls empties the list, so a check covers what happened since
 * the last. Further tests compare hooks with a simple model, load scenes, break a template half
 * way and restart the run.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/base/errors.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "support/log_guard.h"
#include "support/world.h"

namespace kesto {
namespace {

using test::World;

class LifeCycle : public testing::Test {
 protected:
  // Notes each handler as "object.handler", and then does what the test has set for it.
  class Probe : public Behaviour {
   public:
    explicit Probe(LifeCycle& test) : _test(test) {}

   private:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnAppQuit() override { Note("quit"); }

    void Note(const std::string& handler) {
      // A copy, because an action may clear the list while this name is still in use.
      const std::string call = _test.calls.emplace_back(Object().name + "." + handler);
      if (_test.actions.contains(call)) _test.actions[call]();
    }

    LifeCycle& _test;
  };

  Probe& AddProbe(std::string name, SceneObject* parent = nullptr) {
    return Scene().Create(std::move(name), parent).Add<Probe>(*this);
  }
  std::string TakeCalls() { return Join(std::exchange(calls, {}), " "); }

  std::vector<std::string> calls;
  std::map<std::string, std::function<void()>> actions;
  // Declared last and so destroyed first: probes that die with the world still note their calls in
  // the list and look up actions.
  World world;
};

TEST_F(LifeCycle, RunsInTheDocumentedOrder) {
  {
    // Holds back waking until the end of the block; then a wakes and is enabled before b wakes.
    const DeferredWake deferred;
    AddProbe("a");
    AddProbe("b");
    EXPECT_EQ(TakeCalls(), "");
  }
  EXPECT_EQ(TakeCalls(), "a.wake a.enable b.wake b.enable");
  world.Step();
  EXPECT_EQ(TakeCalls(), "a.start b.start a.fixed b.fixed a.update b.update a.late b.late");
  world.Play("pause\nwait 1");
  EXPECT_EQ(TakeCalls(), "a.blur b.blur a.pause b.pause");
  App().SetPaused(false);
  world.Quit();
  EXPECT_EQ(TakeCalls(),
            "a.focus b.focus a.resume b.resume a.quit b.quit a.disable a.destroy b.disable b.destroy");
}

// Behaviours that handle some hooks and not others, coming and going between frames, each hear every hook
// they handle once a frame in the order they were enabled, and a search finds each by what it is.
TEST(Hooks, ReachEveryBehaviourThatHandlesThemWhateverComesAndGoesAroundIt) {
  struct Heard : Behaviour {
    std::string* log;
  };
  struct Ticking : Heard {
    void OnUpdate() override { *log += Object().name + " "; }
  };
  struct Quiet : Heard {};
  struct Late : Ticking {
    void OnLateUpdate() override { *log += Object().name + "! "; }
  };
  const World world;
  std::string log;
  std::vector<Heard*> all;
  for (int i = 0; i < 12; ++i) {
    SceneObject& object = Scene().Create(std::to_string(i));
    Heard& heard = i % 3 == 0   ? object.Add<Quiet>()
                   : i % 3 == 1 ? static_cast<Heard&>(object.Add<Ticking>())
                                : object.Add<Late>();
    heard.log = &log;
    all.push_back(&heard);
  }
  Random random(4);
  std::vector<Heard*> order = all;  // By when each was last enabled.
  for (int frame = 0; frame < 40; ++frame) {
    for (int change = 0; change < 3; ++change) {
      Heard& picked = *all[random.Range(0, 11)];
      picked.SetEnabled(!picked.Enabled());
      if (picked.Enabled()) {
        // Enabling moves a behaviour to the end, even one switched off and on again within the
        // same frame.
        std::erase(order, &picked);
        order.push_back(&picked);
      }
    }
    std::string updates, lates;
    for (Heard* heard : order) {
      if (!heard->Enabled() || dynamic_cast<Quiet*>(heard)) continue;
      updates += heard->Object().name + " ";
      if (dynamic_cast<Late*>(heard)) lates += heard->Object().name + "! ";
    }
    log.clear();
    const_cast<World&>(world).Step();
    ASSERT_EQ(log, updates + lates) << "frame " << frame;

    int ticking = 0, late = 0, quiet = 0;
    for (const Heard* heard : all) {
      ticking += heard->Object().Get<Ticking>() != nullptr;
      late += heard->Object().Get<Late>() != nullptr;
      quiet += heard->Object().Get<Quiet>() != nullptr;
    }
    // Four of each kind are made, and a Late is a Ticking too, so a search for Ticking finds 4 + 4
    // = 8. Disabling does not hide them.
    ASSERT_EQ(std::tuple(ticking, late, quiet), std::tuple(8, 4, 4));
    ASSERT_EQ(Scene().FindAll<Heard>(Search::IncludeInactive).size(), 12u);
  }
}

TEST_F(LifeCycle, WakesOnFirstActivationAndStartsOnFirstEnabling) {
  SceneObject& parent = Scene().Create("parent");
  parent.SetActive(false);
  Probe& probe = AddProbe("a", &parent);
  probe.SetEnabled(false);
  // An object that was never active hears nothing, not even its destruction when the parent goes
  // at the end.
  AddProbe("never", &parent).Object().SetActive(false);
  world.Step();
  EXPECT_EQ(TakeCalls(), "");

  parent.SetActive(true);
  world.Step();
  EXPECT_EQ(TakeCalls(), "a.wake");
  probe.SetEnabled(true);
  // Switches the probe off from its own start, so neither fixed nor update follows in that frame.
  // The later activation enables it again without a second wake.
  actions["a.start"] = [&] { parent.SetActive(false); };
  world.Step();
  parent.SetActive(true);
  parent.DestroyNow();
  EXPECT_EQ(TakeCalls(), "a.enable a.start a.disable a.enable a.disable a.destroy");
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesRefs) {
  const Ref<Probe> a = AddProbe("a");
  const Ref<Probe> child = AddProbe("child", &a->Object());
  actions["a.update"] = [&] {
    a->Object().Destroy();
    EXPECT_TRUE(a && child);
    // Drops what came before, a.update included, so the list begins with the child's update: the
    // rest of the frame still runs for both.
    calls.clear();
  };
  world.Step();
  EXPECT_EQ(TakeCalls(), "child.update a.late child.late a.disable child.disable a.destroy child.destroy");
  EXPECT_FALSE(a || child);
  EXPECT_THROW(a->Enabled(), std::logic_error);
}

TEST_F(LifeCycle, HandlersMayDestroyAnythingAtOnce) {
  SceneObject& a = AddProbe("a").Object();
  SceneObject& child = AddProbe("child", &a).Object();
  SceneObject& b = AddProbe("b").Object();
  // While a's own handler is still running, the child is destroyed, and its handler destroys a and
  // b in turn. No later call may reach them, in this frame or the next.
  actions["a.fixed"] = [&] { child.DestroyNow(); };
  actions["child.destroy"] = [&] {
    a.DestroyNow();
    b.DestroyNow();
    calls.clear();
  };
  world.Step(2);
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_TRUE(Scene().Roots().empty());
}

TEST_F(LifeCycle, AFailingHandlerIsLoggedButABadAssetEndsTheRun) {
  AddProbe("a");
  AddProbe("b");
  test::AllowErrors("broken");
  actions["a.update"] = [] { throw std::runtime_error("broken"); };
  world.Step();
  // The failure costs a only the rest of that one handler; b is updated and a itself goes on to
  // its late update.
  EXPECT_TRUE(TakeCalls().ends_with("a.update b.update a.late b.late"));
  EXPECT_TRUE(world.Logged("broken", LogType::Exception));

  test::AllowErrors("bad asset");
  actions["a.update"] = [] { throw ConfigError("bad asset"); };
  // A configuration error is not swallowed like the one above: it leaves the step and sets the
  // exit status.
  EXPECT_THROW(world.Step(), std::runtime_error);
  EXPECT_EQ(App().ExitStatus(), 2);
}

TEST_F(LifeCycle, ASceneLoadReplacesAllButWhatIsKept) {
  Scene().RegisterTemplate("Props/crate", [&](SceneObject& object) { object.Add<Probe>(*this); });
  Scene().RegisterScene("First", [] {
    Scene().Create("kept").KeepAcrossScenes();
    Scene().Instantiate("Props/crate").SetTag("Box");
  });
  Scene().RegisterScene("Second", [&] { AddProbe("new"); });
  Scene().LoadNow(0);
  EXPECT_EQ(Scene().FindByTag("Box"), &Scene().Find<Probe>()->Object());

  Scene().LoadAsync("Second");
  world.Step();
  // The load is put off: First lasts through one whole step and the next up to crate.late, and
  // only then do its objects go and the new ones wake.
  EXPECT_EQ(Scene().ActiveName(), "First");
  world.Step();
  EXPECT_TRUE(TakeCalls().ends_with("crate.late crate.disable crate.destroy new.wake new.enable new.start"));
  EXPECT_TRUE(Scene().FindByName("kept"));
  EXPECT_THROW(Scene().Load("Third"), std::invalid_argument);
}

TEST_F(LifeCycle, AHalfBuiltTemplateNeverComesToLife) {
  Scene().RegisterTemplate("broken", [&](SceneObject& object) {
    object.Add<Probe>(*this);
    throw std::runtime_error("no wheels");
  });
  // The object is thrown away before it wakes, so not even its destruction is heard.
  EXPECT_THROW(Scene().Instantiate("broken"), std::runtime_error);
  world.Step();
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_TRUE(Scene().Roots().empty());
}

RunLocal<int> counter;

TEST_F(LifeCycle, ClassWideStateBelongsToOneRun) {
  *counter = 5;
  // The counter itself lives as long as the process; only its value goes with the run.
  world.Restart();
  EXPECT_EQ(*counter, 0);
}

}  // namespace
}  // namespace kesto
