// The computer's mind. It holds one intention, the task, and a row of the AI table with every range, chance and delay.
// It has no frame of its own: the computer's states ask it what to do next.
#pragma once

#include "data/config_ai.h"
#include "engine/scene/component.h"
#include "fight/states/basic_state.h"

namespace ember {

class NpcControl;

enum class TaskIndex {
  None,
  WantToAtk,
  WantToStrongAtk,
  WantToCounter,
  WantToUltimateMove,
  WantToTransform,
  WantToChargeEnergy,
  WantToNormalMove,
  WantToUltraMove
};

class AIControl final : public Component {
 public:
  ConfigAIRecord aiParam;
  TaskIndex currentTask = TaskIndex::None;

  void InitData();

  void ChangeTask(TaskIndex task) { currentTask = task; }
  void ForceExecuteState(BasicState& next);
  void ForceChangeTask(TaskIndex task);  // Through the idle state, which acts on it in the next frame.
  void EndCurrentTask() { ForceChangeTask(TaskIndex::None); }
  void CompleteTask() { ChangeTask(TaskIndex::None); }
  void ForceStopTask();  // Also drops a delayed change of state.

  void IdleStateThinking();
  void MoveStateThinking();
  void ChargeEnergyStateThinking(bool isMaxKi);
  void BlockStateThinking();
  void AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard);
  void DashAtkThinging();
  void NormalMoveThinging();
  void StrongAtkThinging();
  void CounterThinging();

  // What the player has just begun. An alert lasts for one frame of the computer's.
  void Alert(StateID stateID);
  void AlertUltimateMove() { alerts.ultimateMove = true; }
  void ResetAlertData() { alerts = {}; }

  void Bind(Binder& fields) override;

 private:
  struct Alerts {
    bool normalMove = false, ultimateMove = false, atkCombo = false, atkStrong = false, counter = false;
  };

  TaskIndex GetNewTask() const;
  TaskIndex ChooseMeleeTask() const;
  void PursueTask();
  void StrikeOrApproach(float range, BasicState& strike);
  void UseOrCharge(BasicState& skill);
  void Approach();
  bool AnswerAlerts();
  void BlockFor(float seconds);
  bool WillDash(int rate) const;
  void ExecuteState(BasicState& next, float delay);  // No decision is made while it waits.
  bool IsChangingState() const { return pendingChange.IsRunning(); }
  bool IsWithin(float range) const;

  Ref<NpcControl> _parent;
  TaskHandle pendingChange;
  Alerts alerts;
  int normalMoveCount = 0;  // Blasts in a row.
};

}  // namespace ember
