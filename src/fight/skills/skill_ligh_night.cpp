/*
 * Casts between two fixed ends every frame for its hits, but looks far ahead of its start, beyond
 * its own end, when asked whether it can reach a fighter.
 */
#include "fight/skills/skill_ligh_night.h"

#include "engine/scene/binder.h"

namespace ember {

void SkillLighNight::Bind(Binder& fields) {
  MultiHitSkill::Bind(fields);
  fields.Required("height", height);
  fields.Child("startPoint", startPoint);
  fields.Child("endPoint", endPoint);
}

void SkillLighNight::Step() { Hit(Touch(CastAlong(*startPoint, *endPoint, height, targetMask))); }

bool SkillLighNight::CanHitOppenent() { return ReachesFighter(CastAhead(*startPoint, height, targetMask)); }

}  // namespace ember
