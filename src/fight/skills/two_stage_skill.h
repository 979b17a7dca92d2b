// An ultra of two units: one holds the opponent at once, and a later one deals the blow that ends the move. Both go
// with the skill.
#pragma once

#include "fight/skills/base_skill.h"

namespace ember {

class UltraSkillUnit1;

class TwoStageSkill : public BaseSkill {
 public:
  void Bind(Binder& fields) override;

 protected:
  void Attack(Vec2 u2Right);  // The direction in which the second unit will fly.
  virtual void OnEndHit() { Finish(); }

 private:
  void OnDeactivate() override;
  Routine Attack2(Vec2 u2Right);

  const Template *unit1 = nullptr, *unit2 = nullptr;
  Vec2 unit2Pos{0};                           // From the owner's body.
  float delaySpawnUnit2 = 0, unit2Delay = 0;  // Before the second unit appears, and from then until it flies.
  HitDataIndexName hitdataIndexName = HitDataIndexName::ULTRA_MOVE;
  HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_MOVE_LOSE;
  Ref<UltraSkillUnit1> u1, u2;
};

// The second unit comes straight down.
class UltraMinato final : public TwoStageSkill {
 public:
  void Bind(Binder& fields) override;

 private:
  void Begin() override;
  void OnEndHit() override;

  const Template* fxEnd = nullptr;  // Shown at the owner.
};

// The second unit flies towards where the opponent stood.
class UltraZeno final : public TwoStageSkill {
 private:
  void Begin() override;
};

}  // namespace ember
