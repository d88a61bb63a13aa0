/*
 * Plays a one-second tone and times, on the real clock, how long it sounds after changes of pitch,
 * loop, pause and activity.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "support/world.h"

namespace kesto {
namespace {

class Sound : public testing::Test {
 protected:
  Sound() { source.clip = AudioClip::Tone(440, 1); }

  // Gives up after five seconds.
  double SecondsUntilSilent() {
    const double began = Time().Real();
    while (source.IsPlaying() && Time().Real() < began + 5) world.Step();
    return Time().Real() - began;
  }

  test::World world;
  AudioSource& source = Scene().Create("Sound").Add<AudioSource>();
};

TEST_F(Sound, LastsItsLengthOverItsPitchUnlessItLoops) {
  // Sound must not depend on the game's time scale, so the wait is measured in real time.
  Time().timeScale = 0;
  // The looping case does not fall silent, so its 5 is the limit of the wait.
  const std::tuple<float, bool, double> cases[] = {{1, false, 1}, {2, false, 0.5}, {1, true, 5}};
  for (const auto& [pitch, loop, seconds] : cases) {
    source.pitch = pitch;
    source.loop = loop;
    source.Play();
    EXPECT_NEAR(SecondsUntilSilent(), seconds, 0.1);
  }
}

TEST_F(Sound, ResumesAfterPauseAndRestartsAfterStop) {
  source.Play();
  world.Run(0.6);
  source.Pause();
  world.Run(2);
  source.Play();
  // 0.6 s of the tone were played before the pause, and the two paused seconds do not count.
  EXPECT_NEAR(SecondsUntilSilent(), 0.4, 0.1);

  source.Play();
  world.Run(0.6);
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  source.Object().SetActive(true);
  source.Play();
  // Deactivating stops the source rather than pausing it, so the whole second plays again.
  EXPECT_NEAR(SecondsUntilSilent(), 1, 0.1);
}

}  // namespace
}  // namespace kesto
