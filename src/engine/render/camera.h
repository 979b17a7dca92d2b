// Shows the world around its node. The first active camera of the tree is used; without one the world is not drawn.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Camera final : public Component {
 public:
  static Camera* Main();

  float orthographicSize = 100;  // Half the height of the view, in world units.

  Affine WorldToCanvas() const;
  void Bind(Binder& fields) override;
};

}  // namespace ember
