// The growing beam of an ultimate move.
#pragma once

#include "engine/scene/binder.h"
#include "fight/skills/growing_beam.h"

namespace ember {

class Kameha final : public GrowingBeam {
 public:
  void Bind(Binder& fields) override {
    GrowingBeam::Bind(fields);
    fields.Value("isCircleHit", isCircleHit);
  }

 private:
  CastHits Cast() const override {
    return isCircleHit ? Physics::CircleCast(endPoint->WorldPosition(), height, targetMask) : GrowingBeam::Cast();
  }

  bool isCircleHit = false;  // Only its head hurts, and `height` is the head's radius.
};

}  // namespace ember
