/*
 * Copies data records into the structs of the moves, key by key, without checking how the values
 * fit together, such as whether endTime comes after moveTime. Several moves hold Projectile
 * entries, which have a Read of their own. The ultimate and the ultra load the part they share
 * through StrongSkillData and then add one field each.
 */
#include "fight/data/move_data.h"

#include "engine/resources/record.h"

namespace ember {

void Projectile::Read(const Record& record) {
  // The key differs from the field because template is a reserved word in C++.
  record.Value("template", source);
  record.Value("timeCreate", timeCreate);
  record.Value("offset", offset);
  record.Value("isAutoDestroy", isAutoDestroy);
}

// Steps count from 0 to 3, and at() throws std::out_of_range for any other. The result refers to a
// member, so it is valid only as long as this AtkStateData lives.
const std::string& AtkStateData::AnimationOfStep(int step) const {
  return *std::array{&animATK_0, &animATK_1, &animATK_2, &animATK_3}.at(step);
}

void AtkStateData::Read(const Record& record) {
  record.Value("animATK_0", animATK_0);
  record.Value("animATK_1", animATK_1);
  record.Value("animATK_2", animATK_2);
  record.Value("animATK_3", animATK_3);
  record.Required("spdMax", spdMax);
  record.Choice("atkSound", atkSound, kSoundIndexNames);
  record.Required("friction", friction);
  record.Required("moveTime", moveTime);
  record.Required("endTime", endTime);
  record.Required("changeTime", changeTime);
}

void ChargeEnergyData::Read(const Record& record) {
  record.Required("recoverySpd", recoverySpd);
  record.Required("waitTime", waitTime);
  record.Value("tranformTime", tranformTime);
}

void CounterStateData::Read(const Record& record) {
  record.Required("spd", spd);
  record.Required("moveTime", moveTime);
  // This friction is a factor for each frame, while the combo and the super move state theirs per
  // second, so values can't be moved between them.
  record.Required("friction", friction);
  record.Required("endTime", endTime);
  record.Required("counterTime", counterTime);
  record.Value("projectile", projectile);
  record.Value("particleFx", particleFx);
}

void DashStateData::Read(const Record& record) {
  record.Required("waitTime", waitTime);
  record.Required("changeTime", changeTime);
  record.Required("endTime", endTime);
  record.Required("kiCost", kiCost);
}

void NormalMoveData::Read(const Record& record) {
  record.Required("projectile", projectile);
  record.Value("particleFx", particleFx);
  record.Value("anim0", anim0);
  record.Value("anim1", anim1);
  record.Required("endTime", endTime);
  record.Required("kiCost", kiCost);
}

void SuperMoveData::Read(const Record& record) {
  record.Choice("pushSound", pushSound, kSoundIndexNames);
  record.Choice("atkSound", atkSound, kSoundIndexNames);
  record.Required("moveTime", moveTime);
  record.Required("endMoveTime", endMoveTime);
  record.Required("endAtkTime", endAtkTime);
  record.Required("spdMax", spdMax);
  record.Required("friction", friction);
}

void StrongSkillData::Read(const Record& record) {
  // With this flag a hero picks from the lists by its rank-up count, otherwise the single entries
  // count, so neither kind is Required.
  record.Value("useDataWithRankUp", useDataWithRankUp);
  record.Value("projectile", projectile);
  record.Value("projectiles", projectiles);
  record.Value("prepareFx", prepareFx);
  record.Value("auraFx", auraFx);
  record.Value("anim", anim);
  record.Value("anims", anims);
  record.Required("endTime", endTime);
  record.Value("chargeEnergyTime", chargeEnergyTime);
  record.Value("pushSpeed", pushSpeed);
  record.Required("kiCost", kiCost);
  record.Value("flash", flash);
  record.Value("flashDelta", flashDelta);
  record.Value("zoomSize", zoomSize);
  record.Value("hasRanger", hasRanger);
  record.Value("ranger", ranger);
}

void UltimateMoveData::Read(const Record& record) {
  // Read is not virtual and this one hides that of the base, so the shared fields load only
  // through this explicit call.
  StrongSkillData::Read(record);
  record.Value("flashTime", flashTime);
}

void UltraMoveData::Read(const Record& record) {
  StrongSkillData::Read(record);
  record.Value("rightProjectile", rightProjectile);
}

}  // namespace ember
