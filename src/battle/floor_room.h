// Sits between the camera's rig and the camera, and lowers the view while the fighters are on the ground, so that they
// stand above the player's thumbs at every zoom. The rig's fight space is not affected.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Camera;

class FloorRoom final : public Component {
 public:
  static constexpr float kShare = 0.44f;  // The floor in view, against the camera's size. The ground is at height 0.

  void Bind(Binder& fields) override;

 private:
  void OnLateFrame() override;

  Ref<Camera> camera;
  float lift = 0, liftSpeed = 0;  // At 1 the room is given up, to keep a jumping fighter clear of the bars.
};

}  // namespace ember
