/*
 * Glides the skill's node and its owner to one point, while Step casts around the owner and
 * strikes on contact. Finish is left to the routine, so a hit does not cut the dash short.
 */
#include "fight/skills/ultra_kakashi.h"

#include "battle/in_game_manager.h"
#include "battle/map_info.h"
#include "engine/scene/binder.h"
#include "fight/base_character.h"

namespace ember {
namespace {

constexpr float kRecovery = 0.2f;

}  // namespace

void UltraKakashi::Bind(Binder& fields) {
  fields.Choice("hitName", hitName, kHitSlotNames);
  fields.Required("height", height);
  fields.Required("speed", speed);
  fields.Required("space", space);
  if (speed <= 0) fields.Fail("'speed' must be above zero");
}

void UltraKakashi::Begin() {
  hitData = HitOf(hitName);
  Start(Dash());
}

Routine UltraKakashi::Dash() {
  const Rect stage = InGameManager::I().currentMap->Bounds();
  const Vec2 from = GetNode().WorldPosition();
  const Vec2 target = glm::clamp(from + GetNode().Right() * space, stage.min, stage.max);
  // Measured after the clamp, so a dash cut off by the stage's edge keeps its speed and takes less
  // time: at speed 600, 300 units last 0.5 seconds, and 120 last 0.2.
  const float seconds = glm::distance(from, target) / speed;
  ownGlide = MoveToWorld(GetNode(), target, seconds);
  ownerGlide = MoveTo(owner->GetNode(), target, seconds);
  co_await Seconds(seconds + kRecovery);
  Finish();
}

void UltraKakashi::Step() {
  const Contact contact = Touch(Cast());
  if (!contact) return;
  isEndSkill = true;
  owner->PlaySound(hitData.hitSound);
  Strike(*owner, contact, hitData);
}

void UltraKakashi::OnDeactivate() {
  ownGlide.Kill();
  ownerGlide.Kill();
}

CastHits UltraKakashi::Cast() const { return Physics::CircleCast(owner->Position(), height, targetMask); }

}  // namespace ember
