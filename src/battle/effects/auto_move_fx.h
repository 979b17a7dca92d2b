// Moves an effect at a steady pace.
#pragma once

#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "engine/scene/component.h"

namespace ember {

class AutoMoveFX final : public Component {
 public:
  void Bind(Binder& fields) override {
    fields.Required("moveDirection", moveDirection);
    fields.Required("speed", speed);
  }

 private:
  // The direction is not normalised, so its length multiplies the speed: (3, 4) at speed 10 moves
  // 50 units a second.
  void OnFrame() override { GetNode().position += moveDirection * speed * Time::Delta(); }

  Vec2 moveDirection{0};
  float speed = 0;
};

}  // namespace ember
