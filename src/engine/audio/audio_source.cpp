/*
 * Plays a clip through a device voice and keeps its own countdown of the seconds left, from which
 * IsPlaying answers. Changed settings reach the voice once per late frame, or at once on Pause and
 * Resume.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clips.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "platform/host.h"

namespace ember {

void AudioSource::Play() {
  // Also clears `paused`, so a new sound never starts paused.
  Stop();
  if (clip.empty() || !GetNode().IsActive()) return;
  Guarded([this] {
    const auto& sound = AudioClips::I().Get(clip);
    length = remaining = sound->seconds;
    heard = {volume, pitch, loop, paused};
    voice = CurrentHost().Audio().Play(sound, heard);
  });
}

void AudioSource::Stop() {
  voice.reset();
  remaining = 0;
  paused = false;
}

void AudioSource::Pause() {
  paused = true;
  UpdateVoice();
}

void AudioSource::Resume() {
  paused = false;
  UpdateVoice();
}

float AudioSource::Length() const { return clip.empty() ? 0 : AudioClips::I().Get(clip)->seconds; }

void AudioSource::Bind(Binder& fields) {
  fields.Read("clip", [this](std::string_view name) {
    clip = name;
    // Loaded now so that a wrong name fails while binding and not at the first Play.
    if (!clip.empty()) AudioClips::I().Get(clip);
  });
  fields.Value("volume", volume);
  fields.Value("pitch", pitch);
  fields.Value("loop", loop);
}

// The voice is left to ring out, because the device's clock may lag behind the frames.
void AudioSource::OnLateFrame() {
  UpdateVoice();
  if (!IsPlaying()) return;
  // At pitch 2 a clip of 3 seconds counts down in 1.5.
  remaining -= Time::kStep * pitch;
  if (loop && remaining <= 0) remaining = length;
}

void AudioSource::UpdateVoice() {
  const platform::Voice::Settings wanted{volume, pitch, loop, paused};
  if (!voice || wanted == heard) return;
  heard = wanted;
  voice->Change(heard);
}

}  // namespace ember
