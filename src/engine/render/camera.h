// Shows the world around its node. The camera activated last is used; without one the world is not drawn.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Camera final : public Component {
 public:
  static Camera* Main();

  float orthographicSize = 100;  // Half the height of the view, in world units.

  Affine WorldToCanvas() const;
  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace ember
