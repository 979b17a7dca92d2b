/*
 * Loads one blow from its record and names hit slots for messages.
 */
#include "fight/data/hit_data.h"

#include "engine/resources/record.h"

namespace ember {

// The slot's number picks the word, so kHitSlotNames must keep the order of HitDataIndexName.
std::string_view NameOf(HitDataIndexName slot) { return Words(kHitSlotNames).at(static_cast<std::size_t>(slot)); }

// The record does not set index, which stays NONE until other code fills it in.
void HitData::Read(const Record& record) {
  record.Choice("hitType", hitType, "Normal Hard Broken");
  record.Choice("hitDirection", hitDirection, "Horizontal Vertical None");
  record.Required("dame", dame);
  record.Value("hitFx", hitFx);
  record.Value("useFxWithRankUp", useFxWithRankUp);
  record.Value("hitFxs", hitFxs);
  record.Choice("hitSound", hitSound, kSoundIndexNames);
  record.Value("pushForce", pushForce);
  record.Value("friction", friction);
  record.Required("stunTime", stunTime);
  record.Value("moveTime", moveTime);
  record.Value("canCounter", canCounter);
  record.Value("canBreakBlock", canBreakBlock);
}

}  // namespace ember
