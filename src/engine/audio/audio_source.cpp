#include "engine/audio/audio_source.h"

#include <cmath>
#include <numbers>

#include "engine/audio/voice.h"
#include "engine/base/math.h"
#include "engine/runtime/clock.h"

namespace kesto {

std::shared_ptr<const AudioClip> AudioClip::Tone(float hertz, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  const int count = static_cast<int>(seconds * clip->sampleRate);
  for (int i = 0; i < count; ++i) {
    const double wave = std::sin(2 * std::numbers::pi * hertz * i / clip->sampleRate);
    clip->samples.push_back(static_cast<int16_t>(wave * 16000 * (count - i) / count));
  }
  return clip;
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  if (!clip || clip->samples.empty()) return;
  if (_state != State::Paused) _position = 0;
  _state = State::Playing;
  _voice = Voice::Start(*clip, _position);
  TuneVoice();
}

void AudioSource::Pause() {
  if (IsPlaying()) _state = State::Paused;
  _voice.reset();
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _voice.reset();
}

void AudioSource::TuneVoice() {
  if (_voice) _voice->Tune(mute ? 0 : Clamp01(volume), std::max(pitch, 0.f), loop);
}

void AudioSource::OnEnable() {
  if (playOnWake) Play();
}

void AudioSource::OnUpdate() {
  if (!IsPlaying()) return;
  if (!clip || (!loop && _position >= clip->Seconds())) return Stop();
  _position += Time().UnscaledDelta() * std::max(pitch, 0.f);
  if (loop) _position = std::fmod(_position, clip->Seconds());
  TuneVoice();
}

void AudioSource::OnAppPause(bool paused) {
  _voice = !paused && IsPlaying() && clip ? Voice::Start(*clip, _position) : nullptr;
}

}  // namespace kesto
