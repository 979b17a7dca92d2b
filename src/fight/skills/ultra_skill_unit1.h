// A stage of a two-stage skill: a unit that deals its hit in `hitCount` shares. It goes when its owner is out of the
// fight.
#pragma once

#include "fight/skills/hit_series.h"
#include "fight/skills/skill_unit.h"

namespace ember {

class UltraSkillUnit1 final : public SkillUnit {
 public:
  // `onEndHit` follows the last hit.
  void Init(BaseCharacter& launcher, HitData hit, float delay, LayerMask mask, Action onEndHit = {});
  void Bind(Binder& fields) override;

 private:
  void Step() override;
  void Hit(const Contact& contact);

  HitSeries series;
  bool slowWhenHit = false;
  float slowSpeed = 0, timeLeft = 0;
  Action OnEndHit;
};

}  // namespace ember
