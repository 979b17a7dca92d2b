// Makes a layer of a stage look far away, by moving it along with the camera. At 0 it lies in the fighters' plane.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class FollowCamera final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnLateFrame() override;

  float ratio = 0;  // Its share of the camera's x.
  float depth = 0;  // Its share of the camera's climb and zoom.
  Ref<Node> skirt;  // Hangs below the layer, no further than the climb has lifted it.
  float skirtLength = 0;
  Vec2 restScale{1};
  float restHeight = 0;
};

}  // namespace ember
