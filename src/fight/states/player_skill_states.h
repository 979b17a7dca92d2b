// The player's ultimate and ultra: always staged, followed by a cooldown, and pushed in a clash by tapping the screen.
#pragma once

#include "engine/scene/tween.h"
#include "fight/states/strong_skill_state.h"

namespace ember {

class PlayerControl;

class PlayerStrongSkillState : public StrongSkillState {
 public:
  PlayerStrongSkillState(PlayerControl& player, StateID id);

  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;

 protected:
  void Flash() override;
  virtual void StartCoolDown() = 0;

  Tween glide;

 private:
  void OnClashBegan() override;
  void OnClashFrame() override;

  PlayerControl& player;
  bool resetView = false;  // The close-up is over.
};

class PlayerUltimateMoveState final : public PlayerStrongSkillState {
 public:
  explicit PlayerUltimateMoveState(PlayerControl& player)
      : PlayerStrongSkillState(player, StateID::UltimateMoveStateID) {}

 private:
  void Flash() override;
  void StartCoolDown() override;
};

class PlayerUltraMoveState final : public PlayerStrongSkillState {
 public:
  explicit PlayerUltraMoveState(PlayerControl& player) : PlayerStrongSkillState(player, StateID::UlTraMoveStateID) {}

 private:
  void StartCoolDown() override;
  HitDataIndexName LostClashSlot() const override { return HitDataIndexName::ULTRA_MOVE; }
};

}  // namespace ember
