#pragma once

#include "engine/audio/audio_source.h"
#include "game/framework/base_behaviour.h"

namespace kesto::tow {

// A sound: the audio source on the same object, and word of when it has finished.
class Audio : public BaseBehaviour {
 public:
  // A sound that does not loop has played to its end.
  ListenerList<> Completed;

  bool IsPlaying() const { return _isPlaying; }
  void Play();
  void Pause();
  void Stop();

  float Pitch() const { return audioSource->pitch; }
  float Volume() const { return audioSource->volume; }
  bool Mute() const { return audioSource->mute; }
  bool Loop() const { return audioSource->loop; }
  void SetPitch(float pitch) { audioSource->pitch = pitch; }
  void SetVolume(float volume) { audioSource->volume = volume; }
  void SetMute(bool mute) { audioSource->mute = mute; }
  void SetLoop(bool loop) { audioSource->loop = loop; }

 private:
  void OnWake() override { audioSource = Object().Get<AudioSource>(); }
  void OnUpdate() override;

  Ref<AudioSource> audioSource;
  bool _isPlaying = false;
};

}  // namespace kesto::tow
