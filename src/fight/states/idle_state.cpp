/*
 * Turns the fighter to the opponent each frame, plays the falling animation once when the jump
 * force turns negative, and the idle one once no jump is under way; both flags restart at entry.
 */
#include "fight/states/idle_state.h"

#include "fight/base_character.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {

void IdleState::EnterState() {
  _runAnim = _down = false;
  StandOnceLanded();
}

void IdleState::ExcuseState() {
  _parent.UpdateFacingEnemy();
  if (!_down && _parent.moveHandler->jumpForce() < 0) {
    _down = true;
    _parent.PlayAnimation(AnimationIndex::JUMP_DOWN);
  }
  StandOnceLanded();
}

void IdleState::StandOnceLanded() {
  if (_runAnim || _parent.moveHandler->isJump()) return;
  _runAnim = true;
  _parent.PlayAnimation(_parent.currentPowerData().animIdle);
}

}  // namespace ember
