/*
 * Joins the rhythm of HitSeries to the owner's hit records: a subclass casts and passes the
 * contact to Hit, which strikes only when the series says so.
 */
#include "fight/skills/multi_hit_skill.h"

#include "engine/scene/binder.h"
#include "fight/base_character.h"

namespace ember {

void MultiHitSkill::Bind(Binder& fields) {
  series.Read(fields);
  fields.Choice("hitdataIndexName", hitdataIndexName, kHitSlotNames);
  fields.Choice("hitDataIndexNameNormal", hitDataIndexNameNormal, kHitSlotNames);
}

// The records are read again at each start, because a pooled skill may have a new owner; an
// override has to call this first.
void MultiHitSkill::Begin() {
  series.Restart();
  hitData = HitOf(hitdataIndexName);
  hitNormal = HitOf(hitDataIndexNameNormal);
}

const Template* MultiHitSkill::RepeatedEffect() const { return hitNormal.FxAtRankUp(owner->rankUp); }

void MultiHitSkill::Hit(const Contact& contact) {
  const HitSeries::Due due = contact ? series.Next() : HitSeries::Due::Nothing;
  if (due == HitSeries::Due::Nothing) return;
  OnStrike();
  if (due == HitSeries::Due::Repeated) return Strike(*owner, contact, hitNormal, RepeatedEffect());
  Strike(*owner, contact, hitData);
  Finish();
}

}  // namespace ember
