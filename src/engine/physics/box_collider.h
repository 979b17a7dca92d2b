// A box that the casts of Physics can find while it is active. It follows its node's place, turn and scale, and is on
// its node's layer. Attributes: boxSize, boxOffset.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class BoxCollider final : public Component {
 public:
  Vec2 size{1};
  Vec2 offset{0};  // Of the box's centre.

  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace ember
