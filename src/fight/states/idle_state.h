// Standing, or falling with nothing to do, turned to the opponent.
#pragma once

#include "fight/states/basic_state.h"

namespace ember {

class IdleState : public BasicState {
 public:
  explicit IdleState(BaseCharacter& parent) : BasicState(parent, StateID::IdleStateID) {}

  void EnterState() override;
  void ExcuseState() override;

 private:
  void StandOnceLanded();

  bool _runAnim = false;  // The idle animation has begun.
  bool _down = false;     // The falling one has.
};

}  // namespace ember
