// The player's kinds of the states: each chooses what comes next from the controls.
#pragma once

#include "fight/player_control.h"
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

// Adds the player and the controls to a shared state. The base is built before either reference is
// bound, so nothing its constructor runs may rely on them.
template <class State>
class PlayerState : public State {
 public:
  template <class... Args>
  explicit PlayerState(PlayerControl& player, Args... args) : State(player, args...), player(player) {}

 protected:
  PlayerControl& player;
  // Has to stay declared after `player`, from which it is initialised, since members are set up in
  // order of declaration. Being a reference, it shows the current controls at every check.
  const InputManager& input = player.inputCtr;
};

class PlayerIdleState final : public PlayerState<IdleState> {
 public:
  using PlayerState::PlayerState;
  void CheckNextState() override;
};

class PlayerMoveState final : public PlayerState<MoveState> {
 public:
  using PlayerState::PlayerState;
  // The speed depends on the player's level, so a change of level takes effect only when this runs
  // again.
  void LoadData() override;
  void EnterState() override;
  void CheckNextState() override;

 private:
  // Read afresh on each call, so the player can turn in mid-run, while the computer keeps the
  // direction it took at entry.
  float Steering() const override { return input.moveX; }
  bool WantsToJump() override;
};

class PlayerBlockState final : public PlayerState<BlockState> {
 public:
  using PlayerState::PlayerState;
  void CheckNextState() override;
};

class PlayerDashState final : public PlayerState<DashState> {
 public:
  using PlayerState::PlayerState;
  void CheckNextState() override;
};

class PlayerChargeEnergyState final : public PlayerState<ChargeEnergyState> {
 public:
  using PlayerState::PlayerState;
  void CheckNextState() override;

 private:
  bool GainsKi() const override;
  void OnFull() override;
};

template <class Reaction>
class PlayerHitState final : public PlayerState<Reaction> {
 public:
  using PlayerState<Reaction>::PlayerState;
  // The controls are not read here: with a stunTime of 0.5 s the fighter is freed at the first
  // check after 0.5, and goes through idle even if the player is steering.
  void CheckNextState() override {
    if (this->HasRecovered()) this->player.ChangeState(*this->player.idleState);
  }
};

using PlayerHitNormalState = PlayerHitState<HitNormalState>;
using PlayerHitHardState = PlayerHitState<HitHardState>;

// Each step of the combo has its own object in `atkComboState`, and a step enters the next by
// index.
class PlayerAtkComboState final : public PlayerState<AtkComboState> {
 public:
  using PlayerState::PlayerState;
  void CheckNextState() override;
};

class PlayerCounterState final : public PlayerState<CounterState> {
 public:
  using PlayerState::PlayerState;
  void CheckNextState() override;
};

class PlayerSuperMoveState final : public PlayerState<SuperMoveState> {
 public:
  using PlayerState::PlayerState;
  void CheckNextState() override;
};

// Does not call ResetMove: another blast takes a fresh entry and so passes the ki check again, and
// ExitState has changed the hand by then.
class PlayerNormalMoveState final : public PlayerState<NormalMoveState> {
 public:
  using PlayerState::PlayerState;
  void CheckNextState() override;
};

}  // namespace ember
