// Plays the sound of a pooled effect, unless the battle is muted, and sends the effect back once both are over.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class AudioSource;

class AutoPlayAudio final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnSpawned() override;

  Ref<AudioSource> source;  // On the same node.
  float lifeTime = 0;
};

}  // namespace ember
