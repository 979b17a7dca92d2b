/*
 * Dashes at a fading speed in the direction taken on entry, until contact or until moveTime is
 * over. ReloadState marks the contact and restarts the clock, so IsOver then counts endAtkTime
 * from the strike.
 */
#include "fight/states/super_move_state.h"

#include "battle/camera_fx_handle.h"
#include "battle/ghost_effect.h"
#include "engine/base/time.h"
#include "fight/base_character.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {

void SuperMoveState::LoadData() { stateData = &_parent.currentPowerData().superMoveData; }

void SuperMoveState::EnterState() {
  _runStateTime = 0;
  _isHitOP = false;
  _pushSpeed = stateData->spdMax;
  _atkDirection = _parent.GetAtkDirection();
  _parent.PlayAnimation(AnimationIndex::SUPER_ATK_DASH);
  _parent.ghostEffect->RunGhostFx();
  _parent.PlaySound(stateData->pushSound);
  CameraFxHandle::I().ShakeShort();
}

void SuperMoveState::ReloadState(const ReloadStateParam&) {
  _isHitOP = true;
  _runStateTime = 0;
  _parent.ghostEffect->StopGhostFx();
  _parent.PlayAnimation(AnimationIndex::SUPER_ATK);
  _parent.PlaySound(stateData->atkSound);
}

void SuperMoveState::ExcuseState() {
  const float dt = Time::Delta();
  if (!_isHitOP && _runStateTime < stateData->moveTime) {
    _parent.moveHandler->moveATK(_atkDirection * _pushSpeed * dt);
    // Takes off the share friction * dt each frame: 20 with friction 2 and dt 0.1 becomes 16. The
    // clamp keeps a long frame from reversing the dash.
    _pushSpeed = std::max(_pushSpeed - _pushSpeed * stateData->friction * dt, 0.f);
  } else {
    _parent.ghostEffect->StopGhostFx();
  }
  _runStateTime += dt;
}

void SuperMoveState::ExitState() { _parent.ghostEffect->StopGhostFx(); }

}  // namespace ember
