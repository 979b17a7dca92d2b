// The computer's kinds of the states: each leaves what comes next to the matching routine of AIControl.
#pragma once

#include "fight/ai/ai_control.h"
#include "fight/npc_control.h"
#include "fight/states/atk_combo_state.h"
#include "fight/states/block_state.h"
#include "fight/states/charge_energy_state.h"
#include "fight/states/counter_state.h"
#include "fight/states/dash_state.h"
#include "fight/states/hit_state.h"
#include "fight/states/idle_state.h"
#include "fight/states/move_state.h"
#include "fight/states/normal_move_state.h"
#include "fight/states/super_move_state.h"

namespace ember {

// Adds the AI to a shared state. The reference is taken from `npc.aiControl` during construction,
// so the AI has to exist before the states are built and has to outlive them.
template <class State>
class NPCState : public State {
 public:
  template <class... Args>
  explicit NPCState(NpcControl& npc, Args... args) : State(npc, args...), ai(*npc.aiControl) {}

 protected:
  AIControl& ai;
};

class NPCIdleState final : public NPCState<IdleState> {
 public:
  using NPCState::NPCState;
  // There is no timer here: the AI is consulted at every check.
  void CheckNextState() override { ai.IdleStateThinking(); }
};

class NPCMoveState final : public NPCState<MoveState> {
 public:
  using NPCState::NPCState;

  // Set toward the opponent at entry and not refreshed by this class, so the run keeps its heading
  // even after the opponent has changed sides, unless other code sets it.
  Vec2 moveDirection{0};

  void LoadData() override;
  void EnterState() override;
  void CheckNextState() override { ai.MoveStateThinking(); }

 private:
  float Steering() const override { return moveDirection.x; }
  bool WantsToJump() override;

  bool canJump = false;
};

class NPCBlockState final : public NPCState<BlockState> {
 public:
  using NPCState::NPCState;

  // Keeps the longer of the two times: with 0.5 s left, a request for 0.3 changes nothing and one
  // for 0.8 extends the block to 0.8.
  void SetBlockTime(float seconds) { blockTime = std::max(blockTime, seconds); }

  void ReloadState(const ReloadStateParam& message) override;
  void ExcuseState() override;
  void CheckNextState() override;

 private:
  float blockTime = 0;
};

class NPCDashState final : public NPCState<DashState> {
 public:
  using NPCState::NPCState;
  // A strong skill raises the opponent's `canBeDashAtk` while it charges, so the computer can
  // answer that wind-up with a dash.
  bool CanEnterState() const override;
  void CheckNextState() override;
};

class NPCChargeEnergyState final : public NPCState<ChargeEnergyState> {
 public:
  using NPCState::NPCState;
  void CheckNextState() override { ai.ChargeEnergyStateThinking(isMaxKi); }
};

// Serves both hit reactions. Inherited members are reached through `this->`, because a base that
// depends on a template parameter is not searched for plain names.
template <class Reaction>
class NPCHitState final : public NPCState<Reaction> {
 public:
  using NPCState<Reaction>::NPCState;
  // Being hit breaks off the AI's task at entry. A further blow comes through ReloadState, which
  // does not stop the task again.
  void EnterState() override {
    Reaction::EnterState();
    this->ai.ForceStopTask();
  }
  void CheckNextState() override {
    if (this->HasRecovered()) this->ai.EndCurrentTask();
  }
};

using NPCHitNormalState = NPCHitState<HitNormalState>;
using NPCHitHardState = NPCHitState<HitHardState>;

class NPCAtkComboState final : public NPCState<AtkComboState> {
 public:
  using NPCState::NPCState;
  void EnterState() override;
  void CheckNextState() override;

 private:
  bool isAiThinking = false;  // This step has had its one decision.
};

class NPCCounterState final : public NPCState<CounterState> {
 public:
  using NPCState::NPCState;
  void CheckNextState() override;
};

class NPCSuperMoveState final : public NPCState<SuperMoveState> {
 public:
  using NPCState::NPCState;
  // A move that hit the opponent lets the AI choose a follow-up; one that missed just ends the
  // task.
  void CheckNextState() override;
};

class NPCNormalMoveState final : public NPCState<NormalMoveState> {
 public:
  using NPCState::NPCState;
  void CheckNextState() override;
};

}  // namespace ember
