/*
 * Gives each entry of sound data an audio source on a child node and reaches it by its index.
 * InitAudio creates the sources and then fills them through LoadAudio, which can also be called
 * later to change the data without new nodes. While muted the list has no entries, so lookups find
 * nothing and the loops do not run.
 */
#include "fight/body/audio_handle.h"

#include "data/data_manager.h"
#include "engine/audio/audio_source.h"

namespace ember {
namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

void Sound::Load(const SoundData& data) {
  soundData = data;
  source->clip = data.clip;
  source->loop = data.isLoop;
}

void Sound::Play() {
  // A fade still running would go on lowering the volume and then stop the new playback. The
  // volume is set again because a fade leaves it lowered.
  fade.Kill();
  source->volume = soundData.volume;
  source->pitch = soundData.pitch;
  source->Play();
}

void Sound::StopSmooth() {
  if (fade.IsRunning() || !source->IsPlaying()) return;
  // The callback holds the source rather than this Sound, so it does not depend on the Sound's
  // address in the vector.
  fade = TweenTo(*source, source->volume, 0.f, kFadeSeconds).OnComplete([faded = source] { faded->Stop(); });
}

void AudioHandle::InitAudio(const std::vector<SoundData>& data) {
  const bool isMute = !DataManager::I().isSoundOn;
  if (isMute) return;
  sounds.resize(data.size());
  for (std::size_t i = 0; i < sounds.size(); ++i)
    sounds[i].source = &Node::Create(fmt::format("{}_sound_{}", GetNode().name, i), &GetNode()).Add<AudioSource>();
  LoadAudio(data);
}

void AudioHandle::LoadAudio(const std::vector<SoundData>& data) {
  // The shorter list sets the limit: with five sources and three entries, the last two keep their
  // old data.
  for (std::size_t i = 0; i < std::min(sounds.size(), data.size()); ++i) sounds[i].Load(data[i]);
}

Sound* AudioHandle::Find(SoundIndex index) {
  for (Sound& sound : sounds)
    if (sound.soundData.soundIndex == index) return &sound;
  return nullptr;
}

void AudioHandle::PlaySound(SoundIndex index) {
  if (Sound* sound = Find(index)) sound->Play();
}

void AudioHandle::StopSound(SoundIndex index) {
  if (Sound* sound = Find(index)) sound->source->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex index) {
  if (Sound* sound = Find(index)) sound->StopSmooth();
}

void AudioHandle::PauseSound() {
  for (Sound& sound : sounds) sound.source->Pause();
}

void AudioHandle::ResumeSound() {
  for (Sound& sound : sounds) sound.source->Resume();
}

}  // namespace ember
