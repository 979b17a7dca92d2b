/*
 * Creates all the units as the skill begins, each with its share of the hit and its own wait,
 * while a routine resets the camera when the first is due.
 */
#include "fight/skills/volley.h"

#include "battle/camera_fx_handle.h"
#include "engine/scene/binder.h"
#include "fight/base_character.h"
#include "fight/skills/skill_unit.h"

namespace ember {

void Volley::Bind(Binder& fields) {
  fields.Required("unit", unit);
  if (!fields.Choice("hitName", hitName, kHitSlotNames)) fields.Fail("needs the attribute 'hitName'");
  fields.Value("timeStartAttack", timeStartAttack);
  fields.Value("timeNextAttack", timeNextAttack);
}

void Volley::Begin() {
  CloseUpOnPlayer();
  AimAtOpponent();
  Start(ResetView());
  const HitData& whole = HitOf(hitName);
  for (int i = 0; i < UnitCount(); ++i) {
    units.emplace_back(&CreateUnit(i));
    // With `timeStartAttack` 1 and `timeNextAttack` 0.2, the third unit waits 1.4 seconds. A count
    // of zero never gets to this division.
    units.back()->Init(*owner, ShareOf(whole, whole.dame / UnitCount()),
                       timeStartAttack + timeNextAttack * static_cast<float>(i), targetMask);
  }
}

Routine Volley::ResetView() {
  co_await Seconds(timeStartAttack);
  CameraFxHandle::I().ResetShow();
}

void Volley::OnDeactivate() {
  // A launched unit is left to fly on without the skill.
  for (const Ref<SkillUnit>& made : units)
    if (made && !made->IsLaunched()) made->GetNode().Destroy();
  units.clear();
}

}  // namespace ember
