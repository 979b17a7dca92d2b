/*
 * Connects the computer's states to its AI. The run time and the move data say when a decision is
 * due; an AIControl routine then makes it, or the current task is ended.
 */
#include "fight/states/npc_states.h"

#include "engine/base/random.h"
#include "engine/base/time.h"

namespace ember {
namespace {

constexpr float kJumpDistance = 150;  // The computer jumps only from this far away.

}  // namespace

void NPCMoveState::LoadData() {
  const CharacterInfo& data = _parent.currentPowerData();
  moveSpeed = {data.getMoveSpeed_X_NPC(), data.getMoveSpeed_Y_NPC()};
}

void NPCMoveState::EnterState() {
  MoveState::EnterState();
  moveDirection = _parent.GetOpDirection();
  // Drawn once per entry, so a whole run either may jump or may not. WantsToJump draws again on
  // each grounded frame, which spreads the take-off over time.
  canJump = Random::Rules().Range(0, 2) == 1;
}

bool NPCMoveState::WantsToJump() {
  return canJump && !_parent._oppenent->isStrongSkill && _parent.DistanceToOpponent() >= kJumpDistance &&
         Random::Rules().Range(0, 5) == 1;
}

void NPCBlockState::ReloadState(const ReloadStateParam& message) {
  BlockState::ReloadState(message);
  ai.BlockStateThinking();
}

void NPCBlockState::ExcuseState() { blockTime -= Time::Delta(); }

void NPCBlockState::CheckNextState() {
  if (blockTime < 0) ai.EndCurrentTask();
}

bool NPCDashState::CanEnterState() const { return DashState::CanEnterState() && _parent._oppenent->canBeDashAtk; }

void NPCDashState::CheckNextState() {
  if (_runStateTime > stateData->endTime)
    ai.EndCurrentTask();
  else if (_runStateTime > stateData->changeTime)
    ai.DashAtkThinging();
}

void NPCAtkComboState::EnterState() {
  AtkComboState::EnterState();
  isAiThinking = false;
}

void NPCAtkComboState::CheckNextState() {
  if (_runStateTime > stateData->endTime) {
    _parent.ChangeState(*_parent.idleState);
  } else if (_runStateTime > stateData->changeTime && !isAiThinking) {
    // Set before the call: if the decision enters this same state again, EnterState clears the
    // flag and the new step gets its own decision. Set afterwards, it would suppress that one.
    isAiThinking = true;
    ai.AtkComboThinking(_comboIndex, _isHitOP, _isHitBlock);
  }
}

void NPCCounterState::CheckNextState() {
  if (IsOver()) counterActive ? ai.CounterThinging() : ai.EndCurrentTask();
}

void NPCSuperMoveState::CheckNextState() {
  if (IsOver()) _isHitOP ? ai.StrongAtkThinging() : ai.EndCurrentTask();
}

void NPCNormalMoveState::CheckNextState() {
  if (IsOver()) ai.NormalMoveThinging();
}

}  // namespace ember
