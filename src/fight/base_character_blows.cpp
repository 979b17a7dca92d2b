// The fighter's part in a blow: dealing one, and blocking, countering or taking one.
#include "battle/camera_fx_handle.h"
#include "battle/fighter_effect_spam.h"
#include "fight/base_character.h"
#include "fight/states/hit_state.h"

namespace ember {
namespace {

constexpr float kSparkDepth = 10;  // A spark shows this far into the opponent.

}  // namespace

bool BaseCharacter::Blocks(const HitData& hit) const {
  return stateID() == StateID::BlockStateID && !hit.canBreakBlock;
}

// Needs the open counter window as well as the counter state, and a hit that allows it.
bool BaseCharacter::Counters(const HitData& hit) const {
  return canCounterAtk && stateID() == StateID::CounterStateID && hit.canCounter;
}

// Shows the attacker's side of the blow, then hands it to the opponent. Effects must come before
// OnGetHit, which can change the opponent's state and so the answers of Blocks and Counters. A
// countered blow gets no spark or hit sound here.
void BaseCharacter::hitOpponent(Vec2 point) {
  BaseCharacter& opponent = *_oppenent;
  // A super move that meets a combo does nothing, so the combo wins.
  if (stateID() == StateID::SuperMoveStateID && opponent.stateID() == StateID::AtkComboStateID) return;
  const HitData* hit = GetHitData(currentHitDataIndex);
  if (!hit) return LogError("{} has no hit in the slot {}", GetNode().name, NameOf(currentHitDataIndex));

  const bool inCombo = stateID() == StateID::AtkComboStateID;
  if (opponent.Blocks(*hit)) {
    currentState->ReloadState(AtkReloadParam{.isHitBlock = true});
    if (inCombo) {
      effectSpam->SpawnBlockFX(opponent.Position());
      PlaySound(SoundIndex::HIT_3);
    }
  } else if (!opponent.Counters(*hit)) {
    effectSpam->SpawnTemplate(hit->hitFx, point + GetOpDirection() * kSparkDepth);
    PlaySound(hit->hitSound);
    if (inCombo) currentState->ReloadState(AtkReloadParam{.isHitOP = true});
  }
  if (hit->index == HitDataIndexName::SUPER_ATK_PUSH) currentState->ReloadState({});
  opponent.OnGetHit(*hit, point);
}

// A Broken hit skips both guard and counter. A blocked one still goes through OnGetDame, marked as
// blocked.
void BaseCharacter::OnGetHit(const HitData& hit, Vec2 point) {
  if (IsOutOfTheFight()) return;
  const bool breaksGuard = hit.hitType == HitType::Broken;
  if (!breaksGuard && Blocks(hit)) {
    OnGetDame(hit, true);
    currentState->ReloadState({});
  } else if (!breaksGuard && Counters(hit)) {
    StrikeBack(hit, point);
  } else {
    OnGetDame(hit, false);
    // The damage may have knocked the fighter out, and a reaction must not replace that state.
    if (!IsOutOfTheFight()) Reel(hit);
  }

  // Hits with a direction shake the camera even when blocked or countered.
  if (hit.hitDirection == HitDirection::None) return;
  hit.hitType == HitType::Hard ? CameraFxHandle::I().ShakeNormal() : CameraFxHandle::I().ShakeShort();
  OnShaken();
}

// The counter goes straight to the opponent's OnGetHit, past hitOpponent. Without a COUNTER hit,
// the error is logged and neither side loses HP.
void BaseCharacter::StrikeBack(const HitData& hit, Vec2 point) {
  const HitData* counter = GetHitData(HitDataIndexName::COUNTER);
  if (!counter) return LogError("{} has no hit in the slot COUNTER", GetNode().name);
  _oppenent->OnGetHit(*counter, Vec2{0});
  currentState->ReloadState({});
  if (hit.hitType == HitType::Normal) effectSpam->SpawnTemplate(counter->hitFx, point + GetOpDirection());
}

void BaseCharacter::Reel(const HitData& hit) {
  HitState& reaction = hit.hitType == HitType::Hard ? *hitHardState : *hitNormalState;
  // Set before the change, so the reaction has its hit on entering.
  reaction.hitData = hit;
  // A repeated blow of the same kind reloads the reaction without leaving it; a Hard one during
  // the normal reaction switches states.
  if (currentState == &reaction)
    reaction.ReloadState({});
  else
    ChangeState(reaction);
}

void BaseCharacter::HitTheFloor() {
  PlayAnimation(AnimationIndex::FALL);
  UpdateFacingEnemy();
  PlaySound(SoundIndex::GROUND_SMASH);
}

void BaseCharacter::LoseHP(float damage) {
  // Takes at least 1 and drops fractions: 0.3 costs 1, and 12.9 costs 12.
  if (!trainingMode) SetHP(_hp - static_cast<int>(std::max(damage, 1.f)));
}

}  // namespace ember
