// A particle emitter, in the world or in the interface. Attributes: docs/templates.md.
#pragma once

#include "engine/render/graphic.h"

namespace ember {

class Particles final : public Graphic {
 public:
  void Play();  // Starts afresh.
  void Stop();  // Emits no more; what is in the air lives out its time.
  bool IsPlaying() const;

  void Bind(Binder& fields) override;
  void Draw(Painter& painter) const override;
};

}  // namespace ember
