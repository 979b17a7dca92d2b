// Redraws the lines of its children as one jagged bolt along the x axis, many times a second.
#pragma once

#include <vector>
#include "engine/scene/component.h"

namespace ember {

class Line;

class LightningBolt final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  Routine Flicker();

  float length = 0, spread = 0;
  std::vector<Line*> lines;
};

}  // namespace ember
