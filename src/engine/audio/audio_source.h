// Plays one clip at a time; playing again restarts it. The sound stops when the node is deactivated.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ember {

class AudioSource final : public Component {
 public:
  std::string clip;  // Path under audio/, without extension.
  float volume = 1, pitch = 1;
  bool loop = false;

  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  float Length() const;  // Of the clip, in seconds.

  void Bind(Binder& fields) override;
};

}  // namespace ember
