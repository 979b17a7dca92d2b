// How a fighter's part ends: knocked out, or victorious. Both come down to the floor first, and choose no next state.
#pragma once

#include "engine/base/math.h"
#include "fight/states/basic_state.h"

namespace ember {

class EndState : public BasicState {
 public:
  EndState(BaseCharacter& parent, float gravity) : BasicState(parent, StateID::NullStateID), gravity(gravity) {}

  void EnterState() override;
  void ExcuseState() override;

 protected:
  virtual void OnEnteredInAir() = 0;
  virtual void OnFloor() = 0;

  Vec2 _velocity{0};

 private:
  float gravity;  // On top of the mover's own.
  bool inAir = false;
};

class DeadState final : public EndState {
 public:
  explicit DeadState(BaseCharacter& parent);

  void ExcuseState() override;

 private:
  void OnEnteredInAir() override;
  void OnFloor() override;
};

class WinState final : public EndState {
 public:
  explicit WinState(BaseCharacter& parent);

  void EnterState() override;

 private:
  void OnEnteredInAir() override;
  void OnFloor() override;
};

}  // namespace ember
