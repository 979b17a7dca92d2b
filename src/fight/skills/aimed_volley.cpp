/*
 * Places the units of a volley at the anchors in tfUnits and points each at the opponent.
 */
#include "fight/skills/aimed_volley.h"

#include "engine/scene/binder.h"
#include "fight/base_character.h"
#include "fight/skills/ultra_skill_unit.h"

namespace ember {

void AimedVolley::Bind(Binder& fields) {
  Volley::Bind(fields);
  fields.Children("tfUnits", tfUnits);
}

SkillUnit& AimedVolley::CreateUnit(int index) const {
  const Vec2 place = owner->CalculatorSpawnPosition(tfUnits[index]->position);
  // The aim is taken once, from the unit's own place, and isn't normalised here.
  return MakeUnit<UltraSkillUnit>(*unit, *owner, place, owner->_oppenent->Position() - place);
}

}  // namespace ember
