// Plays one clip at a time; playing again restarts it. The sound stops when the node is deactivated. Volume, pitch and
// loop may change while it plays.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "platform/audio_device.h"

namespace ember {

class AudioSource final : public Component {
 public:
  std::string clip;  // Path under audio/, without extension.
  float volume = 1, pitch = 1;
  bool loop = false;

  // Does nothing without a clip or on an inactive node. A clip that does not exist is logged as an error.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const { return remaining > 0 && !paused; }
  float Length() const;  // Of the clip, in seconds.

  void Bind(Binder& fields) override;

 private:
  void OnLateFrame() override;
  void OnDeactivate() override { Stop(); }
  void UpdateVoice();

  std::unique_ptr<platform::Voice> voice;
  platform::Voice::Settings heard;
  float length = 0, remaining = 0;  // Seconds of the playing clip.
  bool paused = false;
};

}  // namespace ember
