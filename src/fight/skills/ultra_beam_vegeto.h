// A beam of length `height` that rises above its owner, then sweeps forwards at `moveSpeed` degrees a second.
#pragma once

#include <vector>
#include "fight/skills/clash_starter.h"

namespace ember {

class Line;

class UltraBeamVegeto final : public ClashStarter {
 public:
  void Bind(Binder& fields) override;

 private:
  void Begin() override;
  void Move() override;
  CastHits Cast() const override;

  Ref<Node> tfStart, tfEnd;
  std::vector<Ref<Line>> lineRenderer;
  float delayScale = 0;    // The part of the delay before it rises.
  float _skillDirect = 1;  // -1 when the owner faces left.
};

}  // namespace ember
