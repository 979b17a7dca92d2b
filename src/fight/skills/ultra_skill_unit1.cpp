/*
 * Flies on through its repeated hits, striking when the series says that one is due; the last hit
 * makes it vanish and then calls OnEndHit. Running out of time, or its owner entering NullStateID,
 * makes it vanish without that call.
 */
#include "fight/skills/ultra_skill_unit1.h"

#include <algorithm>
#include <utility>
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "fight/base_character.h"

namespace ember {

void UltraSkillUnit1::Bind(Binder& fields) {
  SkillUnit::Bind(fields);
  series.hitCount = 1;
  series.Read(fields);
  series.hitCount = std::max(series.hitCount - 1, 0);  // A unit's count includes its last hit.
  fields.Value("slowWhenHit", slowWhenHit);
  fields.Value("slowSpeed", slowSpeed);
  fields.Required("timeLeft", timeLeft);
}

void UltraSkillUnit1::Init(BaseCharacter& launcher, HitData hit, float delay, LayerMask mask, Action onEndHit) {
  OnEndHit = std::move(onEndHit);
  // Needs the count that Bind has read: 3 in the data leaves 2 repeats, and a hit of 90 is dealt
  // as three of 30. The floor of 0 in Bind keeps this divisor at 1 or more.
  hit.dame /= series.hitCount + 1;
  SkillUnit::Init(launcher, hit, delay, mask);
}

void UltraSkillUnit1::Step() {
  if (const Contact contact = Advance(GetNode().Right() * speed)) Hit(contact);
  timeLeft -= Time::Delta();
  if (timeLeft <= 0 || owner->stateID() == StateID::NullStateID) Vanish();
}

void UltraSkillUnit1::Hit(const Contact& contact) {
  if (slowWhenHit) speed = slowSpeed;
  const HitSeries::Due due = series.Next();
  if (due == HitSeries::Due::Nothing) return;
  Strike(*owner, contact, hitData);
  if (due == HitSeries::Due::Repeated) return LogInfo("-----------------hit_{}_{}", series.Landed(), Time::Now());
  LogInfo("-----------------hit_end_{}", GetNode().name);
  Vanish();
  if (OnEndHit) OnEndHit();
}

}  // namespace ember
