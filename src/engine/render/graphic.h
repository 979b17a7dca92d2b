// A component that draws. Drawing changes no game state, and a headless run may never draw at all.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Painter;

class Graphic : public Component {
 public:
  Color tint;
  bool additive = false;

  void Bind(Binder& fields) override;
  // The painter is set to the node's own space, with the alpha, grey and clip that the node has inherited.
  virtual void Draw(Painter& painter) const = 0;
};

}  // namespace ember
