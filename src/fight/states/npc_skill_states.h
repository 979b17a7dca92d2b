// The computer's ultimate and ultra: used only on the ground and in range, staged only by the final boss and in the
// tutorial, and pushed in a clash at random intervals.
#pragma once

#include "fight/states/strong_skill_state.h"

namespace ember {

class NpcControl;

class NPCStrongSkillState : public StrongSkillState {
 public:
  NPCStrongSkillState(NpcControl& npc, StateID id);

  bool CanEnterState() const override;
  void EnterState() override;
  void ExitState() override;

 private:
  void Flash() override;
  void OnLaunch() override;
  void OnClashFrame() override;

  NpcControl& npc;
  bool staged = false;
  float _pushUltimateMoveSpd = 0;  // Seconds to the next push.
};

class NPCUltimateMoveState final : public NPCStrongSkillState {
 public:
  explicit NPCUltimateMoveState(NpcControl& npc) : NPCStrongSkillState(npc, StateID::UltimateMoveStateID) {}
};

class NPCUltraMoveState final : public NPCStrongSkillState {
 public:
  explicit NPCUltraMoveState(NpcControl& npc) : NPCStrongSkillState(npc, StateID::UlTraMoveStateID) {}

  void LoadData() override;
  bool CanEnterState() const override;
};

}  // namespace ember
