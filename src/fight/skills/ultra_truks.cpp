#include "fight/skills/ultra_truks.h"

#include "battle/camera_fx_handle.h"
#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "fight/base_character.h"

namespace ember {
namespace {

constexpr int kShares = 5;

}  // namespace

void UltraTruks::Bind(Binder& fields) {
  series.Read(fields);
  fields.Choice("hitName", hitName, kHitSlotNames);
  fields.Required("height", height);
  fields.Value("delay", delay);
}

// The damage that is shared out is the player's, whoever whirls, and each share is scaled again as it lands.
void UltraTruks::Begin() {
  CloseUpOnPlayer();
  series.Restart();
  hitData = HitOf(hitName);
  const int damage = hitData.getDamage(InGameManager::I().playerP1->Level, GameManager::I().player);
  hitNormal = ShareOf(hitData, damage / kShares);
  hitData.dame = damage % kShares;
  _coolDown = delay;
}

void UltraTruks::Step() {
  if (_coolDown <= 0) return Hit(Touch(Cast()));
  _coolDown -= Time::Delta();
  if (_coolDown <= 0 && owner->IsPlayer()) CameraFxHandle::I().ResetShow();
}

void UltraTruks::OnStrike() { owner->PlaySound(hitData.hitSound); }

CastHits UltraTruks::Cast() const { return Physics::CircleCast(owner->Position(), height, targetMask); }

}  // namespace ember
