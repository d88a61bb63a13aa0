/*
 * Checks how the sound pool lends, grows and takes back sounds, whom muting reaches, and which
 * haptic calls get through to the service. The pool tests share a fixture with three sound types
 * and let world time pass so that short clips finish; the haptics test reads its calls back from a
 * journal once the world has quit.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/container.h"
#include "game/audio/audio_manager.h"
#include "game/audio/haptic_manager.h"
#include "services/haptics/haptics_stand_in.h"
#include "support/world.h"

namespace kesto::tow {
namespace {

class SoundPool : public testing::Test {
 protected:
  SoundPool() {
    for (const std::string type : {"horn", "engine", "clunk"}) {
      // The type is captured by value because the template is used after this loop has ended.
      // Clips last 0.2 seconds, and only the engine loops.
      Scene().RegisterTemplate(type, [type](SceneObject& sound) {
        auto& source = sound.Add<AudioSource>();
        source.clip = AudioClip::Tone(440, 0.2f);
        source.loop = type == "engine";
        sound.Add<Audio>();
      });
    }
    // Holds back the manager's wake-up until the constructor ends, so that it wakes with the
    // fields below filled in.
    const DeferredWake untilSet;
    pool = &Scene().Create("Sounds").Add<AudioManager>();
    pool->audioClipTemplates = {"horn", "engine", "clunk"};
    // One horn and no engine; the clunk has no entry and gets the default of 3.
    pool->amountToBuffer = {1, 0};
    pool->backgroundMusicTemplate = "engine";
  }

  // Empties that pool.
  int Drain(const std::string& type) {
    // With true, an empty pool gives null instead of growing, which ends the loop. The sounds
    // taken are not put back.
    int count = 0;
    while (pool->GetAudioForType(type, true)) ++count;
    return count;
  }

  test::World world;
  AudioManager* pool;
};

TEST_F(SoundPool, GrowsOnDemandAndTakesEachSoundBackOnce) {
  world.Step();
  EXPECT_EQ(Drain("clunk"), 3);
  EXPECT_EQ(pool->Play("siren", 1), nullptr);

  Audio* horn = pool->Play("horn", 0.5f);
  EXPECT_EQ(horn->Volume(), 0.5f);
  EXPECT_EQ(horn->Pitch(), 1);
  horn->Stop();
  world.Run(0.5);
  EXPECT_TRUE(horn->Object().IsActive()) << "a stopped sound has not finished";
  // A stopped sound does not return by itself, so it is handed back here for the loop below to
  // reuse.
  pool->PoolObject(*horn);

  // The first horn comes from the pool and the second is made on demand. Both finish within 0.5
  // seconds, and exactly two distinct sounds may then be in the pool; a third would mean one was
  // returned twice. Putting one back gives the second round the same start.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(pool->PlaySfx("horn", 1), horn);
    EXPECT_THAT(pool->PlaySfx("horn", 1)->Pitch(),
                testing::AllOf(testing::FloatNear(1, 0.05f), testing::Ne(1)));
    world.Run(0.1);
    EXPECT_TRUE(horn->IsPlaying());
    world.Run(0.4);
    horn = pool->GetAudioForType("horn", true);
    Audio* other = pool->GetAudioForType("horn", true);
    ASSERT_TRUE(horn && other && horn != other);
    EXPECT_EQ(Drain("horn"), 0);
    pool->PoolObject(*horn);
  }
}

TEST_F(SoundPool, MuteReachesLoopsAndNewSoundsButNotTheMusic) {
  world.Step();
  const Audio *loop = pool->Play("engine", 1), *earlier = pool->PlaySfx("horn", 1);
  pool->SetMuteSfx(true);
  EXPECT_TRUE(loop->Mute() && pool->PlaySfx("clunk", 1)->Mute());
  // A one-shot sound that was already playing is left as it was.
  EXPECT_FALSE(earlier->Mute() || pool->MuteMusic());
  pool->SetMuteMusic(true);
  EXPECT_TRUE(pool->BackgroundMusic->Mute());
  world.Run(1);
  // A second is five times the clip's length, so the muted loop really goes on repeating.
  EXPECT_TRUE(loop->IsPlaying());
}

TEST(Haptics, FirstManagerPlaysThemUnlessSwitchedOff) {
  test::World world([] { Services().Bind<IHaptics>(std::make_shared<HapticsStandIn>()); });
  HapticManager& first = Scene().Create("First").Add<HapticManager>();
  Scene().Create("Second").Add<HapticManager>();
  ASSERT_EQ(HapticManager::Instance, &first);
  for (const bool enabled : {true, false}) {
    first.IsEnabled = enabled;
    first.TriggerDefault();
    first.TriggerVibrate();
    first.TriggerSuccess();
  }
  first.IsEnabled = true;
  // Enabled again, but now the device has no haptics, so the heavy impact must be missing from the
  // journal.
  Service<HapticsStandIn>().hasHaptics = false;
  first.TriggerHeavyImpact();
  // Quitting comes before the journal is read, as the two Release calls are made on the way out.
  world.Quit();

  std::vector<std::string> calls;
  for (const Json& line : test::ReadJournal(world.DataDir(), "haptics")) calls.push_back(line["call"]);
  EXPECT_THAT(calls, testing::ElementsAre("Prepare", "Prepare", "DefaultVibration", "Vibrate", "Success",
                                          "Release", "Release"));
}

}  // namespace
}  // namespace kesto::tow
