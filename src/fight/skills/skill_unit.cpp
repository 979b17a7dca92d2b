/*
 * A unit is placed by PlaceUnit, armed by Init and, after its start time, stepped every frame by
 * its subclass, which moves and casts it through Advance. It runs only while its owner exists.
 */
#include "fight/skills/skill_unit.h"

#include "battle/fighter_effect_spam.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "engine/scene/template.h"
#include "fight/base_character.h"

namespace ember {

void SkillUnit::Bind(Binder& fields) {
  fields.Required("height", height);
  fields.Value("speed", speed);
  fields.OptionalChild("running", running);
}

void SkillUnit::Init(BaseCharacter& launcher, const HitData& hit, float startTime, LayerMask mask) {
  owner = &launcher;
  hitData = hit;
  targetMask = mask;
  if (running) running->SetActive(false);
  After(startTime, [this] { Run(); });
}

void SkillUnit::Run() {
  isRuning = true;
  if (running) running->SetActive(true);
}

void SkillUnit::OnFrame() {
  if (isRuning) owner ? Step() : Vanish();
}

Contact SkillUnit::Advance(Vec2 velocity) const {
  GetNode().position += velocity * Time::Delta();
  // The node's own position serves as a world position here, as it does in PlaceUnit, so a unit
  // must not hang under a moved parent.
  return Touch(Physics::CircleCast(GetNode().position, height, targetMask));
}

void SkillUnit::Vanish() {
  // Stops further steps, and makes IsLaunched false again.
  isRuning = false;
  GetNode().Destroy();
}

Node& PlaceUnit(const Template& source, const BaseCharacter& owner, Vec2 world, Vec2 direction) {
  Node& unit = Instantiate(source);
  unit.position = world;
  unit.rotation = AngleOf(direction);
  owner.effectSpam->Dye(unit);
  return unit;
}

}  // namespace ember
