/*
 * Turns the records of move data into objects in the world: templates are registered ahead of
 * time, records handed out as they fall due, and instances placed, turned and started. A null
 * instance passes through without effect.
 */
#include "fight/states/spawning.h"

#include "battle/fighter_effect_spam.h"
#include "fight/base_character.h"
#include "fight/skills/base_skill.h"

namespace ember {

void Preload(const BaseCharacter& fighter, std::span<const Projectile> records, int count) {
  for (const Projectile& record : records) fighter.effectSpam->AddNewTemplate(record.source, count);
}

// Calling this until it returns null yields each overdue record once. The records have to be in
// order of time: with 0.5 listed before 0.2, the second waits until 0.5 has passed.
const Projectile* NextDue(std::span<const Projectile> records, std::size_t& next, float time) {
  return next < records.size() && records[next].timeCreate < time ? &records[next++] : nullptr;
}

Node* Spawn(const BaseCharacter& fighter, const Projectile& record, std::optional<Vec2> direction) {
  Node* instance = fighter.effectSpam->SpawnTemplate(record.source, fighter.CalculatorSpawnPosition(record.offset));
  if (instance && direction) instance->rotation = AngleOf(*direction);
  return instance;
}

BaseSkill* Launch(BaseCharacter& fighter, Node* instance) {
  BaseSkill* skill = instance ? instance->Get<BaseSkill>() : nullptr;
  if (skill) skill->StartSkill(fighter);
  return skill;
}

}  // namespace ember
