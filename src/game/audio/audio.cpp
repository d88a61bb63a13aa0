/*
 * Remembers that playback was asked for, so a source found silent in an update means the sound
 * ended, not that it was paused or stopped.
 */
#include "game/audio/audio.h"

namespace kesto::tow {

void Audio::Play() {
  _isPlaying = true;
  audioSource->Play();
}

void Audio::Pause() {
  _isPlaying = false;
  audioSource->Pause();
}

void Audio::Stop() {
  _isPlaying = false;
  audioSource->Stop();
}

void Audio::OnUpdate() {
  if (Loop() || !_isPlaying || audioSource->IsPlaying()) return;
  _isPlaying = false;
  Completed.Raise();
}

}  // namespace kesto::tow
