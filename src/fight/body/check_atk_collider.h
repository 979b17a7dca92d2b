// A fighter's attack box. While its node is on it looks for the opponent every frame; it switches itself off when it
// finds them, so one arming lands one blow at most.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class BaseCharacter;
class BoxCollider;

class CheckAtkCollider final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<BaseCharacter> parent;
  Ref<BoxCollider> collider;
  LayerMask opMask = 0;
};

}  // namespace ember
