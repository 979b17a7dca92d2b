// The fighter whom the player steers.
#pragma once

#include "battle/input_manager.h"
#include "fight/base_character.h"

namespace ember {

class PlayerControl final : public BaseCharacter {
 public:
  static void Vibrate();  // Unless the player has turned that off.

  InputManager inputCtr;

  bool IsPlayer() const override { return true; }

 private:
  void OnFrame() override;

  void MakeFSM() override;
  void OnInitialised() override;
  void OnMemberEntered() override;
  // Keeps the computer's AI informed of each change of state, so _oppenent must be set before the
  // first one.
  void OnStateChanged() override { _oppenent->AlertAI(stateID()); }
  void OnShaken() override { Vibrate(); }
  // Level must be set before this is asked, as HP grows with it, while KI goes by the hero's rank.
  int MaxHPOf(const CharacterInfo& data) const override { return data.getMaxHP(Level); }
  float MaxKIOf(const CharacterInfo& data) const override { return data.getMaxKI(); }
  void OnGetDame(const HitData& hit, bool isBlock) override;
  void OnKnockedOut() override;

  void RefreshLocks() const;
};

}  // namespace ember
