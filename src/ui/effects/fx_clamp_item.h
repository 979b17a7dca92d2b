// One flying icon. It flies in real time, and destroys itself when it has landed and its sparks have died.
#pragma once

#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/text/text.h"

namespace ember {

class Fx_ClampItem final : public Component {
 public:
  // `from` is in canvas units and `to` in the parent's. `value` is only shown.
  void OnRun(Vec2 from, Vec2 to, float duration, float delay, Action done, int value);

  void Bind(Binder& fields) override;

 private:
  void Fly(Vec2 to, float duration, float delay, Action done);
  Routine End();

  Ref<Image> icon;
  Ref<Particles> particleDone;
  Ref<Text> txtValue;
  bool useScaleIcon = false;  // The icon swells before it flies.
};

}  // namespace ember
