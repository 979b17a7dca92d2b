// A particle emitter, in the world or in the interface. Attributes: docs/templates.md.
// Nothing is simulated: a particle's whole flight follows from its number and the seed, and is worked out when it is
// drawn. So a step costs nothing, and the particles move with their node.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace ember {

class Particles final : public Graphic {
 public:
  struct Range {
    float min = 0, max = 0;

    float At(float fraction) const { return Lerp(min, max, fraction); }
  };

  const Sprite* sprite = nullptr;  // Null draws squares.
  std::optional<Color> endTint;

  void Play();  // Starts afresh.
  void Stop();  // Emits no more; what is in the air lives out its time.
  bool IsPlaying() const;

  void Bind(Binder& fields) override;
  void Draw(Painter& painter) const override;

 private:
  void OnActivate() override;
  void OnDeactivate() override { started = false; }

  double Clock() const;
  void DrawParticle(Painter& painter, std::int64_t number, float age) const;

  int burst = 0;
  float rate = 0, duration = 0;
  bool prewarm = false, autoplay = true, alignToMotion = false;
  std::optional<bool> unscaled;
  Vec2 area{0}, gravity{0};
  float drag = 0, endScale = 1;
  float fadeIn = 0.15f, fadeOut = 0.4f;  // Fractions of a life.
  Range life{1, 1}, speed, angle{0, 360}, particleSize, spin;

  bool started = false, realTime = false;
  double startedAt = 0;
  double emitsFor = 0;  // Seconds from the start.
  std::uint64_t seed = 0;
};

}  // namespace ember
