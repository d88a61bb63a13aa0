/*
 * Plays a clip through OpenAL. Voice::Start opens the device on the first call outside a headless
 * run, copies the samples into a buffer and attaches that to a source, which stays silent until
 * Tune first plays it. Each Voice owns one buffer and one source and deletes both at its end.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/container.h"

namespace kesto {
namespace {

class SoundDevice {
 public:
  SoundDevice() {
    if (_device) _context = alcCreateContext(_device, nullptr);
    if (_context) {
      alcMakeContextCurrent(_context);
    } else {
      Log::Warning("There is no sound device; running silently.");
    }
  }
  SoundDevice(const SoundDevice&) = delete;
  ~SoundDevice() {
    // A context must not be current on the thread that destroys it, and the device closes only
    // after its context is gone.
    alcMakeContextCurrent(nullptr);
    if (_context) alcDestroyContext(_context);
    if (_device) alcCloseDevice(_device);
  }

  bool IsOpen() const { return _context != nullptr; }

 private:
  // Opened before the constructor's body runs. Null without a device, which leaves the context
  // null too.
  ALCdevice* _device = alcOpenDevice(nullptr);
  ALCcontext* _context = nullptr;
};

}  // namespace

std::unique_ptr<Voice> Voice::Start(const AudioClip& clip, double fromSeconds) {
  if (App().Config().headless || !SystemOfRun<SoundDevice>().IsOpen()) return nullptr;
  std::unique_ptr<Voice> voice(new Voice);
  alGenBuffers(1, &voice->_buffer);
  alBufferData(voice->_buffer, AL_FORMAT_MONO16, clip.samples.data(),
               static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
  alGenSources(1, &voice->_source);
  alSourcei(voice->_source, AL_BUFFER, static_cast<ALint>(voice->_buffer));
  alSourcef(voice->_source, AL_SEC_OFFSET, static_cast<float>(fromSeconds));
  return voice;
}

Voice::~Voice() {
  // The source goes first, because OpenAL refuses to delete a buffer still attached to one.
  alDeleteSources(1, &_source);
  alDeleteBuffers(1, &_buffer);
}

void Voice::Tune(float volume, float pitch, bool loop) {
  alSourcef(_source, AL_GAIN, volume);
  alSourcef(_source, AL_PITCH, pitch);
  alSourcei(_source, AL_LOOPING, loop);
  // A source is in AL_INITIAL only until it is first played, so later calls adjust the sound
  // without restarting one that has run out.
  ALint state = AL_STOPPED;
  alGetSourcei(_source, AL_SOURCE_STATE, &state);
  if (state == AL_INITIAL) alSourcePlay(_source);
}

}  // namespace kesto
