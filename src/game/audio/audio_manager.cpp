/*
 * Lends out sounds by type from one pool per type and takes each back through a listener on its
 * Completed. A sound leaves its pool unparented and active, and returns parented to the manager
 * and passive. Play and PlaySfx both end in PlayOnce, which registers that return. A looping sound
 * does not raise Completed, so it stays out until PoolObject is called for it.
 */
#include "game/audio/audio_manager.h"

#include <algorithm>

#include "engine/base/random.h"

namespace kesto::tow {
namespace {

Audio& NewAudio(const std::string& audioType, SceneObject* parent = nullptr) {
  SceneObject& object = Scene().Instantiate(audioType, parent);
  // PoolObject reads this name to find the pool, so it must stay equal to the type.
  object.name = audioType;
  return *Ref<Audio>(object.Get<Audio>());
}

}  // namespace

void AudioManager::OnWake() {
  BaseBehaviour::OnWake();
  if (!backgroundMusicTemplate.empty()) BackgroundMusic = NewAudio(backgroundMusicTemplate, &Object());
}

void AudioManager::OnStart() {
  for (size_t i = 0; i < audioClipTemplates.size(); ++i) {
    // With amounts {5, 2} and three templates, the third gets defaultBufferAmount.
    const int amount = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
    for (int made = 0; made < amount; ++made) PoolObject(NewAudio(audioClipTemplates[i]));
  }
}

bool AudioManager::HasType(const std::string& audioType) const {
  return std::ranges::count(audioClipTemplates, audioType) > 0;
}

void AudioManager::PoolObject(Audio& audio) {
  std::erase(loopAudioList, &audio);
  // A sound handed back before its end still has its listener. Left in place, it would fire in the
  // next use as well, beside the new one.
  if (const auto pending = _returns.extract(&audio)) audio.Completed.Remove(pending.mapped());
  if (!HasType(audio.Object().name)) return;
  audio.Passive();
  audio.Object().SetParent(&Object());
  pooledObjects[audio.Object().name].push_back(audio);
}

Audio* AudioManager::GetAudioForType(const std::string& audioType, bool onlyPooled) {
  if (!HasType(audioType)) return nullptr;
  std::deque<Ref<Audio>>& pool = pooledObjects[audioType];
  if (pool.empty()) return onlyPooled ? nullptr : &NewAudio(audioType);
  Audio& audio = *pool.front();
  pool.pop_front();
  audio.Object().SetParent(nullptr);
  audio.Active();
  return &audio;
}

Audio* AudioManager::Play(const std::string& audioType, float volume) {
  Audio* audio = GetAudioForType(audioType, false);
  if (!audio) return nullptr;
  if (audio->Loop()) loopAudioList.push_back(audio);
  PlayOnce(*audio, volume);
  return audio;
}

Audio* AudioManager::PlaySfx(const std::string& audioType, float volume) {
  Audio* audio = GetAudioForType(audioType, false);
  if (!audio) return nullptr;
  audio->SetPitch(EffectsRng().Range(lowPitchRange, highPitchRange));
  PlayOnce(*audio, volume);
  return audio;
}

void AudioManager::PlayOnce(Audio& audio, float volume) {
  audio.Completed.Add(_returns[&audio] = Listener<>(this, [this, &audio] { PoolObject(audio); }));
  // Set on each play, because a pooled sound may still carry the setting from before the last
  // change.
  audio.SetMute(muteSfx);
  audio.SetVolume(volume);
  audio.Play();
}

void AudioManager::SetMuteSfx(bool mute) {
  muteSfx = mute;
  // A playing sound has no parent, so a scene load takes it along.
  std::erase_if(loopAudioList, [](const Ref<Audio>& audio) { return !audio; });
  for (const auto& audio : loopAudioList) audio->SetMute(mute);
}

void AudioManager::SetMuteMusic(bool mute) {
  if (BackgroundMusic) BackgroundMusic->SetMute(mute);
}

}  // namespace kesto::tow
