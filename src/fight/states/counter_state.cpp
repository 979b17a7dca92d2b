/*
 * Lunges in a stance until a blow is caught, then answers with projectiles and effects. The catch
 * arrives in ReloadState as the empty message, and switches ExcuseState from Lunge to
 * SpawnWhatIsDue. Without one, the lunge ends at `moveTime` and the stance is held until the state
 * is left.
 */
#include "fight/states/counter_state.h"

#include "battle/fighter_effect_spam.h"
#include "battle/ghost_effect.h"
#include "engine/base/time.h"
#include "fight/base_character.h"
#include "fight/body/fighter_move_controller_2d.h"
#include "fight/states/spawning.h"

namespace ember {

void CounterState::LoadData() {
  stateData = &_parent.currentPowerData().counterStateData;
  Preload(_parent, stateData->particleFx);
  Preload(_parent, stateData->projectile);
}

void CounterState::EnterState() {
  _parent.canCounterAtk = true;
  _parent.PlayAnimation(AnimationIndex::COUNTER_PREPARE);
  _parent.ghostEffect->RunGhostFx();
  _parent.PlaySound(SoundIndex::COUNTER);
  counterActive = false;
  _runStateTime = 0;
  spawnProjectileIndex = spawnFXIndex = 0;
  _counterSpeed = stateData->spd;
  _counterDirection = _parent.GetAtkDirection();
}

void CounterState::ReloadState(const ReloadStateParam& message) {
  if (!std::holds_alternative<std::monostate>(message)) return;  // Its own jab meeting a guard is no catch.
  counterActive = true;
  // The clock starts again because spawn times, and `counterTime` in IsOver, count from the catch
  // and not from entry.
  _runStateTime = 0;
  _parent.PlayAnimation(AnimationIndex::COUNTER);
  _parent.ghostEffect->StopGhostFx();
  _parent.UpdateFacingEnemy();
}

void CounterState::ExcuseState() {
  counterActive ? SpawnWhatIsDue() : Lunge();
  _runStateTime += Time::Delta();
}

void CounterState::Lunge() {
  if (_runStateTime >= stateData->moveTime) return _parent.ghostEffect->StopGhostFx();
  _parent.moveHandler->moveATK(_counterDirection * _counterSpeed * Time::Delta());
  _counterSpeed *= stateData->friction;
}

void CounterState::SpawnWhatIsDue() {
  const Vec2 direction = _parent.GetAtkDirection();
  // A loop, since one long frame can pass several due times: with shots due at 0.10 and 0.12, a
  // step from 0.09 to 0.13 launches both.
  while (const Projectile* due = NextDue(stateData->projectile, spawnProjectileIndex, _runStateTime))
    Launch(_parent, Spawn(_parent, *due, direction));
  while (const ParticleEffect* due = NextDue(stateData->particleFx, spawnFXIndex, _runStateTime))
    Spawn(_parent, *due, direction);
}

void CounterState::ExitState() {
  // Withdrawn on leaving, or the flag would carry over into the next state.
  _parent.canCounterAtk = false;
  _parent.ghostEffect->StopGhostFx();
}

}  // namespace ember
