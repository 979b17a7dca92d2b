/*
 * Decides at each touch whether a repeated hit, the final hit or nothing is due, from the count so
 * far and the time since the last repeated hit.
 */
#include "fight/skills/hit_series.h"

#include "engine/base/time.h"
#include "engine/scene/binder.h"

namespace ember {

void HitSeries::Read(Attributes& fields) {
  fields.Value("hitCount", hitCount);
  fields.Value("isOneHit", isOneHit);
  fields.Value("hitTimer", hitTimer);
  if (fields.Value("hitTimerCustom", hitTimerCustom) && static_cast<int>(hitTimerCustom.size()) < hitCount)
    fields.Fail("'hitTimerCustom' needs a wait for each repeated hit");
}

void HitSeries::Restart() {
  hitTime = 0;
  lastHitTime = 0;
}

HitSeries::Due HitSeries::Next() {
  const double waited = Time::Now() - lastHitTime;
  // Final is not counted, so it comes again at each further touch until the caller ends the skill.
  if (!IsRepeating()) return !finalWaits || waited > hitTimer ? Due::Final : Due::Nothing;
  // Read guarantees a custom wait for every index below hitCount.
  if (waited <= (hitTimerCustom.empty() ? hitTimer : hitTimerCustom[hitTime])) return Due::Nothing;
  ++hitTime;
  lastHitTime = Time::Now();
  return Due::Repeated;
}

}  // namespace ember
