/*
 * Each frame a shot casts a ray over the distance it is about to cover, moves, and ends itself at
 * the first thing met. Its lifetime, counted from the spawn, ends it otherwise.
 */
#include "fight/skills/ki_blast.h"

#include "battle/fighter_effect_spam.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "fight/base_character.h"
#include "fight/skills/contacts.h"

namespace ember {

void Blast::Bind(Binder& fields) {
  fields.Value("moveSpeed", moveSpeed);
  fields.Value("lifeTime", lifeTime);
}

void Blast::OnSpawned() { Pool::Of(GetNode())->Despawn(GetNode(), lifeTime); }

void Blast::GetDestroy() { Pool::Of(GetNode())->Despawn(GetNode()); }

void Blast::Begin() { hitData = HitOf(slot); }

void Blast::Step() {
  Node& node = GetNode();
  const float step = moveSpeed * Time::Delta();
  // Cast from the old place before moving, so a fast shot cannot jump over a thin target: at speed
  // 500, a frame of 0.02 seconds checks 10 units.
  const CastHits hits = Physics::RayCast(node.WorldPosition(), node.Right(), step, targetMask);
  node.position += node.Right() * step;
  // The mask includes the skill's own layer, so the ray can find the shot itself.
  for (const CastHit& hit : hits)
    if (&hit.collider->GetNode() != &node) return Collide(hit);
}

void Blast::Collide(const CastHit& hit) {
  const Vec2 place = GetNode().WorldPosition();
  if (BaseSkill* other = SkillOf(hit, kBlastTag)) other->GetDestroy();
  if (BaseCharacter* fighter = FighterOf(hit)) fighter->OnGetHit(hitData, place);
  owner->effectSpam->SpawnTemplate(hitData.hitFx, place);
  GetDestroy();
}

}  // namespace ember
