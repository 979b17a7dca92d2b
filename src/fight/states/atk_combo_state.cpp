/*
 * Plays one step of the combo and lunges in the direction taken on entry. The lunge lasts until
 * `moveTime` runs out, or until ReloadState brings word that the blow hit or was blocked.
 */
#include "fight/states/atk_combo_state.h"

#include "battle/ghost_effect.h"
#include "engine/base/time.h"
#include "fight/base_character.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {

void AtkComboState::LoadData() { stateData = &_parent.currentPowerData().atkData.at(_comboIndex); }

void AtkComboState::EnterState() {
  _runStateTime = 0;
  _isHitOP = _isHitBlock = false;
  _parent.UpdateFacingEnemy();
  _atkSpeed = stateData->spdMax;
  _atkDirection = _parent.GetAtkDirection();
  _parent.PlayAnimation(stateData->AnimationOfStep(_comboIndex));
  _parent.ghostEffect->RunGhostFx();
  _parent.PlaySound(stateData->atkSound);
}

void AtkComboState::ReloadState(const ReloadStateParam& message) {
  if (const auto* outcome = std::get_if<AtkReloadParam>(&message)) {
    _isHitOP = outcome->isHitOP;
    _isHitBlock = outcome->isHitBlock;
  }
}

void AtkComboState::ExcuseState() {
  const float dt = Time::Delta();
  if (!_isHitOP && !_isHitBlock && _runStateTime < stateData->moveTime) {
    _parent.moveHandler->moveATK(_atkDirection * _atkSpeed * dt);
    // Friction is speed lost per second: from 600 with a friction of 1000, 500 is left after 0.1
    // seconds. The floor of zero keeps the lunge from turning back.
    _atkSpeed = std::max(_atkSpeed - stateData->friction * dt, 0.f);
  } else {
    _parent.ghostEffect->StopGhostFx();
  }
  _runStateTime += dt;
}

void AtkComboState::ExitState() {
  // A blow that hit earns its KI on leaving the state; a blocked one earns none here.
  if (_isHitOP && _parent.KI() < _parent.maxKI) _parent.RecoveryKI();
  _parent.ghostEffect->StopGhostFx();
}

}  // namespace ember
