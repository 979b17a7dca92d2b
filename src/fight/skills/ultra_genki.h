// A ball of radius `height` that swells, then flies at where the opponent stood.
#pragma once

#include "engine/base/time.h"
#include "fight/skills/clash_starter.h"

namespace ember {

class UltraGenki final : public ClashStarter {
 private:
  void Begin() override {
    ClashStarter::Begin();
    AimAtOpponent();
    Swell(Vec2{1}, delay);
  }
  void Move() override {
    GetNode().position += Direction(GetNode().rotation) * (currentSpeed - oppSpeed) * Time::Delta();
  }
  CastHits Cast() const override { return Physics::CircleCast(GetNode().WorldPosition(), height, targetMask); }
};

}  // namespace ember
