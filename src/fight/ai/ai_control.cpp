/*
 * Decides the computer's next move whenever one of its states asks. In idle, one call picks a task
 * by rolling the rates in aiParam, and a later call pursues it by striking, walking, charging or
 * using a skill. The other entry points weigh alerts or the outcome of a move, then change state
 * directly or go back to idle with another task. A delayed change waits in pendingChange, and
 * several entry points hold back while it runs. InitData must come first, because it loads
 * aiParam.
 */
#include "fight/ai/ai_control.h"

#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "fight/npc_control.h"
#include "fight/states/npc_states.h"

namespace ember {
namespace {

constexpr float kEmptyKi = 30, kLowKi = 100;
constexpr int kNextBlastRate = 60, kMostBlasts = 3;

// Seconds.
constexpr float kBlockBlast = 1.5f, kBlockStrongSkill = 3.5f, kBlockCombo = 1, kBlockNextBlow = 0.4f;
constexpr float kPauseBeforeDash = 0.2f, kPauseAfterGuard = 0.05f, kPauseAfterMiss = 0.1f;

// Gives 0 to 99, so in WillActive a rate of 0 fails every time and a rate of 100 passes every
// time.
int RollPercent() { return Random::Rules().Range(0, 10000) % 100; }
bool WillActive(int rate) { return RollPercent() < rate; }

}  // namespace

void AIControl::Bind(Binder& fields) { fields.Sibling(_parent); }

void AIControl::InitData() {
  currentTask = TaskIndex::None;
  normalMoveCount = 0;
  aiParam = Tables().configAI[GameManager::I().GetEnemyAILevel()];
}

bool AIControl::IsWithin(float range) const { return _parent->DistanceToOpponent() < range; }

// Rolls only if the dash can be entered at all.
bool AIControl::WillDash(int rate) const { return _parent->dashState->CanEnterState() && WillActive(rate); }

// The callback keeps this object and the state by reference, so both must outlive the delay or the
// change must be stopped first.
void AIControl::ExecuteState(BasicState& next, float delay) {
  pendingChange = After(delay, [this, &next] { ForceExecuteState(next); });
}

void AIControl::ForceExecuteState(BasicState& next) { _parent->ChangeState(next); }

void AIControl::ForceChangeTask(TaskIndex task) {
  ChangeTask(task);
  ForceExecuteState(*_parent->idleState);
}

void AIControl::ForceStopTask() {
  currentTask = TaskIndex::None;
  pendingChange.Stop();
}

// Adds to the alerts already raised; other states leave them as they are. The ultimate move has
// its own call, AlertUltimateMove.
void AIControl::Alert(StateID stateID) {
  alerts.atkCombo |= stateID == StateID::AtkComboStateID;
  alerts.atkStrong |= stateID == StateID::SuperMoveStateID;
  alerts.normalMove |= stateID == StateID::NormalMoveStateID;
  alerts.counter |= stateID == StateID::CounterStateID;
}

// Choosing and acting take separate calls: a task picked here is pursued at the next one.
void AIControl::IdleStateThinking() {
  if (_parent->trainingMode || IsChangingState() || !InGameManager::I().isFighting) return;
  if (_parent->_oppenent->isDead())
    _parent->ChangeState(*_parent->winState);
  else if (currentTask == TaskIndex::None)
    currentTask = GetNewTask();
  else
    PursueTask();
}

// The rolls run in order, so each rate applies only to what the earlier ones left over. At a
// distance with ample KI and no transformation left, a melee rate of 40 and a normal skill rate of
// 50 give 40% melee and 30% blasts. Near the opponent only melee or, at full KI, a transformation
// can be chosen; None means another try at the next call.
TaskIndex AIControl::GetNewTask() const {
  const NpcControl& self = *_parent;
  const bool canTransform = !self.isMaxPowerLevel();
  // At full KI, an opponent at its highest power level makes the transformation certain, whatever
  // the roll.
  if (self.IsMaxKi() && canTransform && (WillActive(aiParam.transorm_rate) || self._oppenent->isMaxPowerLevel()))
    return TaskIndex::WantToTransform;

  const bool isFar = self.DistanceToOpponent() > aiParam.melee_range;
  if (isFar) {
    if (self.KI() < kEmptyKi) return TaskIndex::WantToChargeEnergy;
    if (self.KI() < kLowKi && WillActive(aiParam.charge_rate)) return TaskIndex::WantToChargeEnergy;
    if (canTransform && WillActive(aiParam.transorm_rate)) return TaskIndex::WantToTransform;
  }
  if (WillActive(aiParam.melee_rate)) return ChooseMeleeTask();
  if (!isFar) return TaskIndex::None;
  if (WillActive(aiParam.normal_skill_rate)) return TaskIndex::WantToNormalMove;
  if (WillActive(aiParam.super_skill_rate)) return TaskIndex::WantToUltimateMove;
  return WillActive(aiParam.ultra_skill_rate) ? TaskIndex::WantToUltraMove : TaskIndex::None;
}

// One roll is split by two thresholds, so atk_strong_rate counts from zero and includes the
// combo's share. With 50 and 80, the combo gets 50%, the strong attack 30% and the counter 20%.
TaskIndex AIControl::ChooseMeleeTask() const {
  const int roll = RollPercent();
  if (roll < aiParam.atk_combo_rate) return TaskIndex::WantToAtk;
  return roll < aiParam.atk_strong_rate ? TaskIndex::WantToStrongAtk : TaskIndex::WantToCounter;
}

void AIControl::PursueTask() {
  NpcControl& self = *_parent;
  switch (currentTask) {
    case TaskIndex::WantToAtk: return StrikeOrApproach(aiParam.melee_range, *self.atkComboState.front());
    case TaskIndex::WantToStrongAtk: return StrikeOrApproach(aiParam.strong_atk_range, *self.superMoveState);
    case TaskIndex::WantToCounter: return StrikeOrApproach(aiParam.melee_range, *self.counterState);
    case TaskIndex::WantToNormalMove: return UseOrCharge(*self.normalMoveState);
    case TaskIndex::WantToUltimateMove: return UseOrCharge(*self.ultimateMoveState);
    case TaskIndex::WantToUltraMove: return UseOrCharge(*self.ultraMoveState);
    case TaskIndex::WantToTransform:
    // Both tasks charge; ChargeEnergyStateThinking clears the task once KI is full.
    case TaskIndex::WantToChargeEnergy: return self.ChangeState(*self.chargeEnergyState);
    case TaskIndex::None: return;
  }
}

void AIControl::StrikeOrApproach(float range, BasicState& strike) {
  IsWithin(range) ? ExecuteState(strike, aiParam.action_delay) : _parent->ChangeState(*_parent->moveState);
}

// If the skill cannot start, charging takes its place. A charge that reaches full KI ends the
// task, so the skill is then chosen afresh and not simply resumed.
void AIControl::UseOrCharge(BasicState& skill) {
  _parent->ChangeState(skill.CanEnterState() ? skill : *_parent->chargeEnergyState);
}

void AIControl::MoveStateThinking() {
  // An answered alert has already changed the state, so the approach must not run after it.
  if (!IsChangingState() && !AnswerAlerts()) Approach();
}

// Strikes from here start at once, without action_delay. With a melee range of 100 and a strong
// range of 200, at 150 a strong attack begins while a combo keeps walking. Inside melee range, a
// task other than the counter or the combo ends.
void AIControl::Approach() {
  NpcControl& self = *_parent;
  self.Move().moveDirection = self.GetOpDirection();
  if (!IsWithin(aiParam.melee_range)) {
    if (currentTask == TaskIndex::WantToStrongAtk && IsWithin(aiParam.strong_atk_range))
      self.ChangeState(*self.superMoveState);
  } else if (currentTask == TaskIndex::WantToCounter) {
    self.ChangeState(*self.counterState);
  } else if (currentTask == TaskIndex::WantToAtk) {
    self.ChangeState(*self.atkComboState.front());
  } else {
    EndCurrentTask();
  }
}

// The first alert whose roll passes is answered, and a failed roll falls through to the next test.
// Against an ultimate move, with a dash possible, a dash rate of 50 and a defend rate of 60 give
// 50% dashes and 30% blocks. Only the melee alerts need the opponent near. Returns true if the
// state was changed.
bool AIControl::AnswerAlerts() {
  const bool isNear = IsWithin(aiParam.defend_move_range);
  if (alerts.normalMove && WillActive(aiParam.defend_rate))
    BlockFor(kBlockBlast);
  else if (alerts.ultimateMove && WillDash(aiParam.dash_counter_rate))
    _parent->ChangeState(*_parent->dashState);
  else if (alerts.ultimateMove && WillActive(aiParam.defend_rate))
    BlockFor(kBlockStrongSkill);
  else if (alerts.atkCombo && isNear && WillActive(aiParam.counter_atk_rate))
    BlockFor(kBlockCombo);
  else if (alerts.atkStrong && isNear && WillActive(aiParam.counter_strong_atk_rate))
    ForceChangeTask(TaskIndex::WantToAtk);
  else if (alerts.counter && isNear && WillActive(aiParam.counter_counter_rate))
    ForceChangeTask(TaskIndex::WantToStrongAtk);
  else
    return false;
  return true;
}

void AIControl::BlockFor(float seconds) {
  _parent->Block().SetBlockTime(seconds);
  _parent->ChangeState(*_parent->blockState);
}

void AIControl::ChargeEnergyStateThinking(bool isMaxKi) {
  if (IsChangingState() || !InGameManager::I().isFighting) return;
  if (isMaxKi) return EndCurrentTask();
  if (AnswerAlerts()) return;
  if (IsWithin(aiParam.defend_move_range) && WillActive(aiParam.melee_rate)) ForceChangeTask(ChooseMeleeTask());
}

void AIControl::BlockStateThinking() {
  // A new combo alert sets the time again, to cover the next blow.
  if (alerts.atkCombo) _parent->Block().SetBlockTime(kBlockNextBlow);
  if (IsWithin(aiParam.melee_range) && WillActive(aiParam.block_counter_rate)) ForceChangeTask(ChooseMeleeTask());
}

void AIControl::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
  if (IsChangingState()) return;
  // The index counts from zero, so this is the last blow, and reading the next state would run
  // past the array.
  if (comboIndex + 1 >= CharacterInfo::kComboSteps) {
    if (isHitOp && WillDash(aiParam.dash_atk_combo_rate))
      ExecuteState(*_parent->dashState, kPauseBeforeDash);
    else
      CompleteTask();
    return;
  }
  BasicState& next = *_parent->atkComboState[comboIndex + 1];
  // A landed blow chains at once. A guarded one may turn into a strong attack, and a missed one
  // may end the task; if that roll fails, the combo goes on after a short pause.
  if (isHitOp)
    _parent->ChangeState(next);
  else if (isHitGuard && WillActive(aiParam.counter_block_rate))
    ForceChangeTask(TaskIndex::WantToStrongAtk);
  else if (!isHitGuard && WillActive(aiParam.stop_atk_rate))
    EndCurrentTask();
  else
    ExecuteState(next, isHitGuard ? kPauseAfterGuard : kPauseAfterMiss);
}

void AIControl::DashAtkThinging() {
  if (IsChangingState()) return;
  NpcControl& self = *_parent;
  TaskIndex followUp = TaskIndex::None;
  if (self.ultimateMoveState->CanEnterState() && WillActive(aiParam.super_skill_rate))
    followUp = TaskIndex::WantToUltimateMove;
  // Tested second, so the ultra wins when both rolls pass.
  if (self.ultraMoveState->CanEnterState() && WillActive(aiParam.ultra_skill_rate))
    followUp = TaskIndex::WantToUltraMove;
  if (followUp != TaskIndex::None) return ForceChangeTask(followUp);
  // Clears the task without leaving the dash state, which can then be run again.
  CompleteTask();
  if (self.Dash().CanEnterState()) self.Dash().ResetDash();
}

void AIControl::NormalMoveThinging() {
  ++normalMoveCount;
  // The count was raised first, so the third call in a row stops the series: at most three blasts.
  if (_parent->NormalMove().CanEnterState() && WillActive(kNextBlastRate) && normalMoveCount < kMostBlasts)
    return _parent->NormalMove().ResetMove();
  normalMoveCount = 0;
  EndCurrentTask();
}

void AIControl::StrongAtkThinging() {
  // A dash leaves the task in place; DashAtkThinging later replaces or clears it.
  WillDash(aiParam.dash_atk_strong_rate) ? _parent->ChangeState(*_parent->dashState) : EndCurrentTask();
}

void AIControl::CounterThinging() {
  if (IsWithin(aiParam.melee_range)) return ForceChangeTask(TaskIndex::WantToAtk);
  WillDash(aiParam.dash_atk_counter_rate) ? _parent->ChangeState(*_parent->dashState) : EndCurrentTask();
}

}  // namespace ember
