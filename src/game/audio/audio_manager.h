#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/audio/audio.h"
#include "game/framework/singleton.h"

namespace kesto::tow {

// Keeps a pool of sounds for each template, plays them, and takes them back when they have finished.
// A template has an Audio on its root, and its name is the sound's type.
class AudioManager : public Singleton<AudioManager> {
 public:
  // Optional; instantiated as BackgroundMusic when the manager wakes.
  std::string backgroundMusicTemplate;
  Ref<Audio> BackgroundMusic;
  float lowPitchRange = 0.95f, highPitchRange = 1.05f;
  std::vector<std::string> audioClipTemplates;
  // How many to make in advance, by template; the default is for those beyond its end.
  std::vector<int> amountToBuffer;
  int defaultBufferAmount = 3;

  // Each answers null for an unknown type.
  Audio* GetAudioForType(const std::string& audioType, bool onlyPooled);
  Audio* Play(const std::string& audioType, float volume);
  // At a random pitch.
  Audio* PlaySfx(const std::string& audioType, float volume);
  void PoolObject(Audio& audio);

  bool MuteSfx() const { return muteSfx; }
  // Reaches the loops that are playing, and all that starts from now on.
  void SetMuteSfx(bool mute);
  bool MuteMusic() const { return BackgroundMusic && BackgroundMusic->Mute(); }
  void SetMuteMusic(bool mute);

 private:
  void OnWake() override;
  void OnStart() override;

  bool HasType(const std::string& audioType) const;
  void PlayOnce(Audio& audio, float volume);

  std::map<std::string, std::deque<Ref<Audio>>> pooledObjects;
  std::vector<Ref<Audio>> loopAudioList;
  // The listener by which each playing sound comes back.
  std::map<const Audio*, Listener<>> _returns;
  bool muteSfx = false;
};

}  // namespace kesto::tow
