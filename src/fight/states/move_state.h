// Running and jumping, turned the way of travel.
#pragma once

#include "engine/base/math.h"
#include "fight/states/basic_state.h"

namespace ember {

class MoveState : public BasicState {
 public:
  explicit MoveState(BaseCharacter& parent) : BasicState(parent, StateID::MoveStateID) {}

  void EnterState() override;
  void ExcuseState() override;

  void RaiseForwardDust();  // Denser streaks that follow the facing, in place of the puffs.

 protected:
  virtual float Steering() const = 0;  // From -1, full speed to the left, to 1.
  virtual bool WantsToJump() = 0;      // Asked every frame on the ground.

  Vec2 _velocity{0};
  Vec2 moveSpeed{0};

 private:
  void TakeOff();
  void FollowJump();
  bool IsDustDue(float interval);

  float timeSpamFX = 0;  // Until the next puff of dust.
  bool isJump = false, isDown = false;
};

}  // namespace ember
