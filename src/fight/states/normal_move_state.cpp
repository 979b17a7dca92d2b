/*
 * Pays for a blast at the start of each throw, then spawns the particle effect and the projectile,
 * each once, when the throw's clock passes its own creation time. LoadData has to run first, since
 * the throw reads the move data it points to.
 */
#include "fight/states/normal_move_state.h"

#include "battle/fighter_effect_spam.h"
#include "engine/base/time.h"
#include "fight/base_character.h"
#include "fight/states/spawning.h"

namespace ember {
namespace {

constexpr int kPreloadedBlasts = 3;

}  // namespace

void NormalMoveState::LoadData() {
  stateData = &_parent.currentPowerData().normalMoveData;
  _parent.effectSpam->AddNewTemplate(stateData->projectile.source, kPreloadedBlasts);
  _parent.effectSpam->AddNewTemplate(stateData->particleFx.source, kPreloadedBlasts);
}

bool NormalMoveState::CanEnterState() const { return _parent.KI() >= stateData->kiCost; }

void NormalMoveState::EnterState() { Throw(isLeftHand ? stateData->anim0 : stateData->anim1); }

// Flips the hand before the throw, while ExitState flips it afterwards, so both a repeated throw
// and the next entry use the other hand.
void NormalMoveState::ResetMove() {
  isLeftHand = !isLeftHand;
  Throw(isLeftHand ? AnimationIndex::NORMAL_SKILL_0 : AnimationIndex::NORMAL_SKILL_1);
}

void NormalMoveState::Throw(std::string_view animation) {
  _parent.SetKI(_parent.KI() - stateData->kiCost);
  _parent.ForceFacingEnemy();
  _parent.PlaySound(SoundIndex::NORMAL_SKILL);
  _parent.PlayAnimation(animation);
  // Cleared together with the clock, so that a repeated throw spawns its effect and projectile
  // anew.
  isSpawnParticle = isSpawnProjectile = false;
  _runStateTime = 0;
}

void NormalMoveState::ExcuseState() {
  _runStateTime += Time::Delta();
  if (!isSpawnParticle && _runStateTime > stateData->particleFx.timeCreate) {
    isSpawnParticle = true;
    Spawn(_parent, stateData->particleFx, _parent.GetOpDirection());
  }
  if (!isSpawnProjectile && _runStateTime > stateData->projectile.timeCreate) {
    isSpawnProjectile = true;
    Launch(_parent, Spawn(_parent, stateData->projectile, _parent.GetOpDirection()));
  }
}

}  // namespace ember
