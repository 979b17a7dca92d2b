/*
 * Attack makes the first unit on the opponent at once and leaves the second to a routine that
 * waits. When the second reports its end, OnEndHit finishes the move. Subclasses choose only the
 * direction of flight and what else happens at the end.
 */
#include "fight/skills/two_stage_skill.h"

#include "battle/fighter_effect_spam.h"
#include "engine/scene/binder.h"
#include "fight/base_character.h"
#include "fight/skills/ultra_skill_unit1.h"

namespace ember {

void TwoStageSkill::Bind(Binder& fields) {
  fields.Required("unit1", unit1);
  fields.Required("unit2", unit2);
  fields.Value("unit2Pos", unit2Pos);
  fields.Value("unit2Delay", unit2Delay);
  fields.Value("delaySpawnUnit2", delaySpawnUnit2);
  fields.Choice("hitdataIndexName", hitdataIndexName, kHitSlotNames);
  fields.Choice("hitDataIndexNameNormal", hitDataIndexNameNormal, kHitSlotNames);
}

void TwoStageSkill::Attack(Vec2 u2Right) {
  u1 = &MakeUnit<UltraSkillUnit1>(*unit1, *owner, owner->_oppenent->Position(), {1, 0});
  u1->Init(*owner, HitOf(hitDataIndexNameNormal), 0, targetMask);
  Start(Attack2(u2Right));
}

Routine TwoStageSkill::Attack2(Vec2 u2Right) {
  co_await Seconds(delaySpawnUnit2);
  u2 = &MakeUnit<UltraSkillUnit1>(*unit2, *owner, owner->CalculatorSpawnPosition(unit2Pos), u2Right);
  // With delaySpawnUnit2 at 0.5 and unit2Delay at 0.3, the unit appears after 0.5 seconds and
  // flies at 0.8.
  u2->Init(*owner, HitOf(hitdataIndexName), unit2Delay, targetMask, [this] {
    // The unit's callback may come when the skill is no longer active, and must not finish a move
    // then.
    if (IsActive()) OnEndHit();
  });
}

// The units are made outside the pool, so they would outlast the skill if it did not destroy them
// here.
void TwoStageSkill::OnDeactivate() {
  if (u1) u1->GetNode().Destroy();
  if (u2) u2->GetNode().Destroy();
}

void UltraMinato::Bind(Binder& fields) {
  TwoStageSkill::Bind(fields);
  fields.Value("fxEnd", fxEnd);
}

void UltraMinato::Begin() {
  owner->OnRightBody();
  Attack({0, -1});
}

void UltraMinato::OnEndHit() {
  owner->effectSpam->SpawnTemplate(fxEnd, owner->Position());
  Finish();
}

// Only the angle of this vector is used, so its length does not matter.
void UltraZeno::Begin() { Attack(owner->_oppenent->Position() - owner->Position()); }

}  // namespace ember
