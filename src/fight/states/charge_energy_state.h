// Gathering KI. It is also the pose in which both fighters wait for the fight to start.
#pragma once

#include "fight/states/basic_state.h"

namespace ember {

class ChargeEnergyState : public BasicState {
 public:
  explicit ChargeEnergyState(BaseCharacter& parent) : BasicState(parent, StateID::ChargeEnergyStateID) {}

  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;

 protected:
  virtual bool GainsKi() const { return true; }
  virtual void OnFull() {}

  // Until then the fighter is committed to the charge.
  bool HasWoundUp() const { return isMaxKi || waitTime < 0; }

  bool isMaxKi = false;

 private:
  void Transform();
  void WindUp();
  void Gather();
  void Rest();

  bool isActiveCharge = false;
  float waitTime = 0;
};

}  // namespace ember
