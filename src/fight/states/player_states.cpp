/*
 * Turns the controls into changes of state. Calls of Enter joined by `||` form priority lists: the
 * first state that is both wanted and enterable wins and the later ones are not tried, so their
 * order is a rule of play. Each check returns or stops once a state has been entered, because
 * going on would act for a state that has already been left.
 */
#include "fight/states/player_states.h"

#include "battle/in_game_manager.h"
#include "battle/input_note.h"
#include "core/play_state.h"
#include "engine/text/localization.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {
namespace {

constexpr float kJumpThreshold = 0.75f;

// Enters `state` if it is wanted and can be entered, and says whether it was.
bool Enter(PlayerControl& player, bool wanted, const std::unique_ptr<BasicState>& state) {
  if (!wanted || !state->CanEnterState()) return false;
  player.ChangeState(*state);
  return true;
}

// Blocking outranks charging when both are held.
bool EnterStance(PlayerControl& player) {
  const InputManager& input = player.inputCtr;
  return Enter(player, input.blockHold, player.blockState) || Enter(player, input.charge, player.chargeEnergyState);
}

bool EnterStrongSkill(PlayerControl& player) {
  const InputManager& input = player.inputCtr;
  return Enter(player, input.kame, player.ultimateMoveState) || Enter(player, input.ultra, player.ultraMoveState);
}

// What a fighter who is free to act does rather than move. A blast that cannot be paid for ends the choice too.
bool ChooseAction(PlayerControl& player) {
  const InputManager& input = player.inputCtr;
  // The bare `input.ki` is reached only when the blast was refused. With `ki` and `attack` pressed
  // together and too little energy, it makes the result true, so no combo begins, and the callers
  // return without looking at steering or teleport.
  return EnterStance(player) || Enter(player, input.ki, player.normalMoveState) || input.ki ||
         EnterStrongSkill(player) || Enter(player, input.attack, player.atkComboState.front());
}

bool IsSteering(const InputManager& input) { return input.moveX != 0 || input.moveY != 0; }

}  // namespace

void PlayerIdleState::CheckNextState() {
  // Steering comes before the dash, so with both pressed the run begins and any dash has to start
  // from PlayerMoveState.
  if (ChooseAction(player) || Enter(player, IsSteering(input), player.moveState)) return;
  Enter(player, input.teleport, player.dashState);
}

void PlayerMoveState::LoadData() {
  const CharacterInfo& data = player.currentPowerData();
  moveSpeed = {data.getMoveSpeed_X(player.Level), data.getMoveSpeed_Y(player.Level)};
}

void PlayerMoveState::EnterState() {
  // Takes over the speed the mover still has, so the run eases on from it and not from the value
  // left by the last run.
  _velocity = player.moveHandler->velocity;
  MoveState::EnterState();
}

bool PlayerMoveState::WantsToJump() { return input.moveY > kJumpThreshold; }

void PlayerMoveState::CheckNextState() {
  // The last `input.teleport` catches a refused dash: the fighter then stays in the run for this
  // check, even without steering.
  if (ChooseAction(player) || Enter(player, input.teleport, player.dashState) || input.teleport) return;
  Enter(player, !IsSteering(input), player.idleState);
}

void PlayerBlockState::CheckNextState() { Enter(player, !input.blockHold, player.idleState); }

void PlayerDashState::CheckNextState() {
  if (Enter(player, _runStateTime > stateData->endTime, player.idleState)) return;
  // A dash can be renewed before it is over, on the same conditions as entering one.
  if (input.teleport && CanEnterState()) ResetDash();
}

bool PlayerChargeEnergyState::GainsKi() const { return InGameManager::I().isFighting || PlayState::I().isTutorial; }

void PlayerChargeEnergyState::OnFull() { InputNote::I().ShowNoti(Localized("Other.FullKi")); }

void PlayerChargeEnergyState::CheckNextState() {
  if (Enter(player, input.blockPress, player.counterState)) return;
  // A refused ultimate ends the check, whereas a refused ultra still leaves the super move and the
  // release to be tried.
  if (Enter(player, input.kame, player.ultimateMoveState) || input.kame) return;
  if (Enter(player, input.ultra, player.ultraMoveState) || Enter(player, input.attack, player.superMoveState)) return;
  // While `isFighting` is false, letting go of the control does not end the charge.
  Enter(player, InGameManager::I().isFighting && !input.charge && HasWoundUp(), player.idleState);
}

void PlayerAtkComboState::CheckNextState() {
  if (_runStateTime > stateData->endTime)
    return player.ChangeState(IsSteering(input) ? *player.moveState : *player.idleState);
  // With a changeTime of 0.3 and an endTime of 0.6, a follow-up is accepted from just after 0.3 up
  // to 0.6. Later than that the combo is over, and the next attack starts from the first step.
  if (_runStateTime <= stateData->changeTime) return;
  // Steps count from 0, so the last is kComboSteps - 1. Earlier steps lead only to the next one;
  // the last can be cut short by a stance, a blast or a strong skill.
  if (_comboIndex + 1 < CharacterInfo::kComboSteps)
    Enter(player, input.attack, player.atkComboState[_comboIndex + 1]);
  else if (!EnterStance(player) && !Enter(player, input.ki, player.normalMoveState))
    EnterStrongSkill(player);
}

void PlayerCounterState::CheckNextState() {
  if (IsOver()) player.ChangeState(!counterActive && input.blockHold ? *player.blockState : *player.idleState);
}

void PlayerSuperMoveState::CheckNextState() { Enter(player, IsOver(), player.idleState); }

void PlayerNormalMoveState::CheckNextState() { Enter(player, IsOver(), player.idleState); }

}  // namespace ember
