// Shakes its node, which hangs below the camera rig. A shake stands still while the game does.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class CameraShake final : public Component {
 public:
  void Shake();
  void ShakeShort();

  void Bind(Binder& fields) override;

 private:
  void OnActivate() override { originalPos = GetNode().position; }
  void OnFrame() override;

  float maxShakeAmount = 0.7f;  // World units, and degrees.
  float shakeDuration = 0, shakeAmount = 0;
  Vec2 originalPos{0};
};

}  // namespace ember
