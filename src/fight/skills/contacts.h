// What the casts of skills find, and how a skill hurts a fighter.
#pragma once

#include <string_view>
#include "engine/physics/physics.h"
#include "fight/data/hit_data.h"

namespace ember {

class BaseCharacter;
class BaseSkill;

inline constexpr std::string_view kBlastTag = "KI_BLAST";  // Any skill that touches it destroys it.
inline constexpr std::string_view kBeamTag = "KI_BEAM";    // It can be pushed back in a clash.

// The fighter whose hurt box was hit, or the skill with that tag; else null.
BaseCharacter* FighterOf(const CastHit& hit);
BaseSkill* SkillOf(const CastHit& hit, std::string_view tag);
bool ReachesFighter(const CastHits& hits);

struct Contact {
  BaseCharacter* fighter = nullptr;
  Vec2 point{0};

  explicit operator bool() const { return fighter != nullptr; }
};

// Destroys the blasts of a cast, and gives the fighter in it.
Contact Touch(const CastHits& hits);

// The fighter takes the hit, and `effect` shows there in the owner's colours.
void Strike(const BaseCharacter& owner, const Contact& contact, const HitData& hit, const Template* effect);
inline void Strike(const BaseCharacter& owner, const Contact& contact, const HitData& hit) {
  Strike(owner, contact, hit, hit.hitFx);
}

// One of several blows that share a hit, with too little push to throw the fighter clear of the next.
HitData ShareOf(HitData hit, int dame);

// The casts of a beam: between its ends, and all that lies ahead of its start.
CastHits CastAlong(const Node& start, const Node& end, float thickness, LayerMask mask);
CastHits CastAhead(const Node& start, float thickness, LayerMask mask);

}  // namespace ember
