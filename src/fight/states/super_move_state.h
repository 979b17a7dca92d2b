// The strong attack: a rush which, when it meets the opponent in any way, ends in a heavy strike.
#pragma once

#include "fight/data/move_data.h"
#include "fight/states/basic_state.h"

namespace ember {

class SuperMoveState : public BasicState {
 public:
  explicit SuperMoveState(BaseCharacter& parent) : BasicState(parent, StateID::SuperMoveStateID) {}

  void LoadData() override;
  void EnterState() override;
  void ReloadState(const ReloadStateParam& message) override;
  void ExcuseState() override;
  void ExitState() override;

 protected:
  bool IsOver() const { return _runStateTime > (_isHitOP ? stateData->endAtkTime : stateData->endMoveTime); }

  bool _isHitOP = false;

 private:
  const SuperMoveData* stateData = nullptr;
  float _runStateTime = 0;
  float _pushSpeed = 0;
  Vec2 _atkDirection{0};
};

}  // namespace ember
