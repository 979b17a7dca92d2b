// The root of an interface tree: its node covers the screen, 720 units high with the origin in the middle.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Canvas final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;
};

}  // namespace ember
