// A whirl that, after a delay, hits whoever is near its owner.
#pragma once

#include "fight/skills/multi_hit_skill.h"

namespace ember {

class UltraTruks final : public MultiHitSkill {
 public:
  bool CanHitOppenent() override { return ReachesFighter(Cast()); }
  void Bind(Binder& fields) override;

 private:
  void Begin() override;
  void Step() override;
  void OnStrike() override;
  const Template* RepeatedEffect() const override { return hitData.hitFx; }
  CastHits Cast() const;

  HitDataIndexName hitName = HitDataIndexName::ULTRA_MOVE;
  float height = 0;  // The cast's radius.
  float delay = 0, _coolDown = 0;
};

}  // namespace ember
