// The energy blast, thrown with each hand in turn.
#pragma once

#include <string_view>

#include "fight/data/move_data.h"
#include "fight/states/basic_state.h"

namespace ember {

class NormalMoveState : public BasicState {
 public:
  explicit NormalMoveState(BaseCharacter& parent) : BasicState(parent, StateID::NormalMoveStateID) {}

  void LoadData() override;
  bool CanEnterState() const override;
  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override { isLeftHand = !isLeftHand; }

  void ResetMove();  // Throws again without leaving the state.

 protected:
  bool IsOver() const { return _runStateTime > stateData->endTime; }

 private:
  void Throw(std::string_view animation);

  const NormalMoveData* stateData = nullptr;
  float _runStateTime = 0;
  bool isLeftHand = false;
  bool isSpawnParticle = false, isSpawnProjectile = false;
};

}  // namespace ember
