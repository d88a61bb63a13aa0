/*
 * Runs the application with an off-screen video driver and a silent sound device, feeding it SDL
 * events frame by frame. The fixture chooses the drivers before the display or the sound is first
 * asked for, and the tests watch redrawing, pausing, quitting and failure to open a device. The
 * case without sound runs in a child process.
 */
#include <cstdlib>

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/voice.h"
#include "engine/base/errors.h"
#include "engine/render/display.h"
#include "support/world.h"

namespace kesto {
namespace {

// A run that is not headless, on drivers that need no desktop and no loudspeaker.
class WindowedRun : public testing::Test {
 protected:
  WindowedRun() {
    // The application, a member, is already built when this runs. That is early enough, as the
    // display opens on the first call of Screen, and a test can still switch drivers before making
    // it.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
  }
  ~WindowedRun() override { unsetenv("SDL_VIDEODRIVER"); }

  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    app.Frame();
  }
  void SendToWindow(SDL_WindowEventID what, int width = 0, int height = 0) {
    Send({.window = {
              .type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what), .data1 = width, .data2 = height}});
  }

  test::TempDir folder;
  Application app{{.dataDir = folder.Path(), .width = 90, .height = 160}};
};

TEST_F(WindowedRun, FollowsItsWindow) {
  int overlays = 0;
  Screen().DrawOverlay.Add([&] { ++overlays; });
  app.Frame();
  EXPECT_EQ(overlays, 1);
  // Nothing changed; and then what the window showed has to be shown again.
  app.Frame();
  EXPECT_EQ(overlays, 1);
  SendToWindow(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_EQ(overlays, 2);

  SendToWindow(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 80);
  // The window is wider than 9 to 16, so the height decides: 80 * 9 / 16 = 45.
  EXPECT_EQ(Screen().Size(), Vec2(45, 80));
  SendToWindow(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(app.IsPaused());
  SendToWindow(SDL_WINDOWEVENT_RESTORED);
  EXPECT_FALSE(app.IsPaused());
  Send({.type = SDL_QUIT});
  EXPECT_TRUE(app.IsQuitting());
}

TEST_F(WindowedRun, NoDisplayIsAFatalError) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_THROW(Screen(), FatalError);
}

TEST_F(WindowedRun, SoundReachesTheDeviceAndMayBePlayingAtTheEnd) {
  AudioSource& source = Scene().Create("Music").Add<AudioSource>();
  source.clip = AudioClip::Tone(440, 1);
  source.loop = true;
  EXPECT_NE(Voice::Start(*source.clip, 0.5), nullptr);
  source.Play();
  app.SetPaused(true);
  app.SetPaused(false);
  app.Frame();
  EXPECT_TRUE(source.IsPlaying());
}

// In a process of its own, as OpenAL chooses its driver only once.
TEST(SoundDeviceDeathTest, WithoutOneASourcePlaysSilently) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto playsSilently = [] {
    setenv("ALSOFT_DRIVERS", "none", 1);
    const test::TempDir folder;
    Application app({.dataDir = folder.Path()});
    AudioSource& source = Scene().Create("Music").Add<AudioSource>();
    source.clip = AudioClip::Tone(440, 1);
    source.loop = true;
    source.Play();
    app.Frame();
    return source.IsPlaying() && !Voice::Start(*source.clip, 0);
  };
  // The lambda returns before the exit, so the application has been torn down by then; a crash on
  // the way would spoil the exit code.
  EXPECT_EXIT(std::exit(playsSilently() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kesto
