#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace kesto {

// A mono sound.
struct AudioClip {
  int sampleRate = 44100;
  std::vector<int16_t> samples;

  double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
  // A sine wave that fades out.
  static std::shared_ptr<const AudioClip> Tone(float hertz, float seconds);
};

// Plays one clip. Progress is counted in unscaled frame time, so a source behaves the same with a sound
// device, without one, and in a headless run, which opens none. Disabling it stops it.
class AudioSource : public Behaviour {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;  // Also the speed.
  bool loop = false;
  bool mute = false;
  bool playOnWake = false;

  // From the beginning, or from where it was paused. Without a clip nothing plays.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return _state == State::Playing; }

 private:
  enum class State { Stopped, Playing, Paused };

  void TuneVoice();
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Stop(); }
  void OnAppPause(bool paused) override;

  State _state = State::Stopped;
  double _position = 0;
  std::unique_ptr<class Voice> _voice;
};

}  // namespace kesto
