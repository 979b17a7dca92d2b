/*
 * Casts boxes and circles' results into fighters and skills, and turns a contact into damage. A
 * skill typically passes CastAlong or another cast to Touch and then gives the resulting Contact
 * to Strike, while ReachesFighter only asks and changes nothing.
 */
#include "fight/skills/contacts.h"

#include <algorithm>
#include "battle/fighter_effect_spam.h"
#include "fight/base_character.h"
#include "fight/body/hitbox_area.h"
#include "fight/skills/base_skill.h"

namespace ember {
namespace {

constexpr float kLookAhead = 2000;
constexpr float kSharedPushDivisor = 100;

// The box is centred halfway between the points but turned to the start node's own right, so it
// covers the span only if both points lie on that axis.
CastHits CastBetween(Vec2 from, Vec2 to, const Node& start, float thickness, LayerMask mask) {
  return Physics::BoxCast((from + to) * 0.5f, {glm::distance(from, to), thickness}, AngleOf(start.Right()), mask);
}

}  // namespace

BaseCharacter* FighterOf(const CastHit& hit) {
  const auto* area = hit.collider->GetNode().Get<HitboxArea>();
  return area ? area->parent.Get() : nullptr;
}

BaseSkill* SkillOf(const CastHit& hit, std::string_view tag) {
  const Node& node = hit.collider->GetNode();
  return node.tag == tag ? node.Get<BaseSkill>() : nullptr;
}

bool ReachesFighter(const CastHits& hits) { return std::any_of(hits.begin(), hits.end(), FighterOf); }

// The first fighter in the cast's order is kept, yet the loop runs on so that blasts behind it are
// destroyed too.
Contact Touch(const CastHits& hits) {
  Contact contact;
  for (const CastHit& hit : hits) {
    if (BaseSkill* blast = SkillOf(hit, kBlastTag))
      blast->GetDestroy();
    else if (!contact)
      contact = {FighterOf(hit), hit.point};
  }
  return contact;
}

// The contact must hold a fighter, since it is used here without a test.
void Strike(const BaseCharacter& owner, const Contact& contact, const HitData& hit, const Template* effect) {
  contact.fighter->OnGetHit(hit, contact.point);
  owner.effectSpam->SpawnTemplate(effect, contact.point);
}

// Works on a copy, so the owner's record keeps its full push: 500 there becomes 5 in the share.
HitData ShareOf(HitData hit, int dame) {
  hit.dame = dame;
  hit.pushForce /= kSharedPushDivisor;
  return hit;
}

CastHits CastAlong(const Node& start, const Node& end, float thickness, LayerMask mask) {
  return CastBetween(start.WorldPosition(), end.WorldPosition(), start, thickness, mask);
}

CastHits CastAhead(const Node& start, float thickness, LayerMask mask) {
  const Vec2 from = start.WorldPosition();
  return CastBetween(from, from + start.Right() * kLookAhead, start, thickness, mask);
}

}  // namespace ember
