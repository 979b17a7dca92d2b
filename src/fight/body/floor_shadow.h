// Keeps a fighter's shadow on the floor, smaller and fainter the higher the fighter is.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class FighterMoveController2D;

class FloorShadow final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  Ref<FighterMoveController2D> mover;
  float halfSizeHeight = 100;  // The height at which the shadow is half its size.
  float restingY = 0;
};

}  // namespace ember
