/*
 * Gives each unit a place 300 above the opponent and up to 50 to either side. Volley::Begin asks
 * for them all at once, so the later units also start from where the opponent stood then.
 */
#include "fight/skills/ultra_sasuke.h"

#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "fight/base_character.h"
#include "fight/skills/ultra_sasuke_unit.h"

namespace ember {
namespace {

constexpr float kSpread = 50, kAltitude = 300;

}  // namespace

void UltraSasuke::Bind(Binder& fields) {
  Volley::Bind(fields);
  fields.Required("unitCount", unitCount);
}

SkillUnit& UltraSasuke::CreateUnit(int /*index*/) const {
  const Vec2 place = owner->_oppenent->Position() + Vec2{Random::Rules().Range(-kSpread, kSpread), kAltitude};
  return MakeUnit<UltraSasukeUnit>(*unit, *owner, place, {0, -1});
}

}  // namespace ember
