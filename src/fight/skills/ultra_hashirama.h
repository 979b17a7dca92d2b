// The growing beam of an ultra move: its picture stays the right way up, and its final hit keeps the beat.
#pragma once

#include "fight/skills/growing_beam.h"

namespace ember {

class UltraHashirama final : public GrowingBeam {
 public:
  UltraHashirama();
  void Bind(Binder& fields) override;

 private:
  void Begin() override;
  const Template* RepeatedEffect() const override;

  Ref<Node> tfFx;
};

}  // namespace ember
