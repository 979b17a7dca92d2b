// A fighter's sounds, each with a source of its own. With the sound setting off when the fight is set up, the fighter
// stays silent for that fight. An index that has no sound does nothing.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "fight/data/sound_data.h"

namespace ember {

class AudioSource;

class Sound {
 public:
  SoundData soundData;
  Ref<AudioSource> source;

  void Load(const SoundData& data);
  void Play();
  void StopSmooth();

 private:
  Tween fade;
};

class AudioHandle final : public Component {
 public:
  void InitAudio(const std::vector<SoundData>& data);
  void LoadAudio(const std::vector<SoundData>& data);

  void PlaySound(SoundIndex index);
  void StopSound(SoundIndex index);
  void StopSoundSmooth(SoundIndex index);
  // These two act on all of the fighter's sounds.
  void PauseSound();
  void ResumeSound();

 private:
  Sound* Find(SoundIndex index);

  std::vector<Sound> sounds;  // Empty when muted.
};

}  // namespace ember
