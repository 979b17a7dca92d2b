/*
 * Sets up the series of a growing beam, and mirrors its picture top to bottom when the opponent is
 * to the left, where a beam turned half round would show it upside down.
 */
#include "fight/skills/ultra_hashirama.h"

#include "engine/scene/binder.h"
#include "fight/base_character.h"

namespace ember {

UltraHashirama::UltraHashirama() {
  series.hitCount = 4;
  series.finalWaits = true;
  hitdataIndexName = HitDataIndexName::ULTRA_MOVE;
  hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_MOVE_LOSE;
}

void UltraHashirama::Bind(Binder& fields) {
  GrowingBeam::Bind(fields);
  fields.Child("tfFx", tfFx);
}

void UltraHashirama::Begin() {
  GrowingBeam::Begin();
  tfFx->scale.y = owner->_oppenent->Position().x < owner->Position().x ? -1 : 1;
}

// Once the repeats are over, the effect comes from `hitData` itself.
const Template* UltraHashirama::RepeatedEffect() const {
  return series.IsRepeating() ? GrowingBeam::RepeatedEffect() : hitData.hitFx;
}

}  // namespace ember
