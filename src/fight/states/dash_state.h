// The teleport: the fighter vanishes, and reappears at the opponent with a blow.
#pragma once

#include "fight/data/move_data.h"
#include "fight/states/basic_state.h"

namespace ember {

class DashState : public BasicState {
 public:
  explicit DashState(BaseCharacter& parent) : BasicState(parent, StateID::DashStateID) {}

  void LoadData() override;
  bool CanEnterState() const override;
  void EnterState() override { ResetDash(); }
  void ExcuseState() override;

  void ResetDash();  // Starts again, and pays again.

 protected:
  const DashStateData* stateData = nullptr;
  float _runStateTime = 0;

 private:
  void Reappear();

  bool isAtk = false;
};

}  // namespace ember
