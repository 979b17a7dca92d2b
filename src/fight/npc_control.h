// The fighter whom the computer steers, through the AIControl on the same node.
#pragma once

#include "fight/base_character.h"

namespace ember {

class AIControl;
class NPCBlockState;
class NPCDashState;
class NPCMoveState;
class NPCNormalMoveState;

class NpcControl final : public BaseCharacter {
 public:
  Ref<AIControl> aiControl;
  bool isBoosterPower = false;  // The player bought the power booster for this fight.

  bool IsPlayer() const override { return false; }
  void AlertAI(StateID opponentState) override;
  void AlertUltimateMove() override;
  bool IsMaxKi() const { return KI() == maxKI; }

  // The states that the decisions steer while they run.
  NPCMoveState& Move() const;
  NPCBlockState& Block() const;
  NPCDashState& Dash() const;
  NPCNormalMoveState& NormalMove() const;

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;

  void MakeFSM() override;
  void OnInitialised() override;
  void OnMemberEntered() override;
  void OnOrdersGiven() override;
  int MaxHPOf(const CharacterInfo& data) const override { return data.getMaxHP_NPC(); }
  float MaxKIOf(const CharacterInfo& data) const override { return data.getMaxKI_NPC(); }
  void OnGetDame(const HitData& hit, bool isBlock) override;
  void OnKnockedOut() override;
};

}  // namespace ember
