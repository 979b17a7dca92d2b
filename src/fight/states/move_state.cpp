/*
 * Drives a run from the steering a subclass supplies: horizontal speed is eased toward its target,
 * handed to the mover as a displacement, and then replaced by the velocity the mover reports. A
 * jump runs alongside, from take-off through the fall to landing, and chooses the animations.
 */
#include "fight/states/move_state.h"

#include "battle/fighter_effect_spam.h"
#include "engine/base/time.h"
#include "fight/base_character.h"
#include "fight/body/fighter_animator.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {
namespace {

constexpr float kSmoothedMovementFactor = 20;
constexpr float kDustInterval = 0.2f, kForwardDustInterval = 0.1f;

}  // namespace

void MoveState::EnterState() {
  isJump = _parent.moveHandler->isJump();
  isDown = false;
  _parent.PlayAnimation(AnimationIndex::RUN);
}

void MoveState::ExcuseState() {
  FighterMoveController2D& mover = *_parent.moveHandler;
  // At 60 frames a second the factor is 20 / 60, so each frame closes a third of the gap; the
  // clamp keeps a frame longer than 0.05 s from overshooting the target.
  _velocity.x = Lerp(_velocity.x, Steering() * moveSpeed.x, Clamp01(Time::Delta() * kSmoothedMovementFactor));
  if (mover.isGrounded() && WantsToJump()) TakeOff();
  if (isJump) FollowJump();
  mover.move({_velocity.x * Time::Delta(), 0});
  _velocity = mover.velocity;
  _parent.UpdateFacingEnemy(Steering());
  if (IsDustDue(kDustInterval)) _parent.effectSpam->SpawnSmokeFX();
}

void MoveState::TakeOff() {
  isJump = true;
  isDown = false;
  _parent.moveHandler->SetJump(true);
  _parent.PlayAnimation(AnimationIndex::TAKE_OFF);
  _parent.animator->Add(AnimationIndex::JUMP_UP);
}

void MoveState::FollowJump() {
  if (!isDown && _parent.moveHandler->jumpForce() < 0) {
    isDown = true;
    _parent.PlayAnimation(AnimationIndex::JUMP_DOWN);
  }
  if (_parent.moveHandler->isJump()) return;
  isJump = false;
  _parent.PlayAnimation(AnimationIndex::LAND);
  _parent.animator->Add(AnimationIndex::RUN);
}

// One timer serves both kinds of dust. It stops just below zero and waits there, so a fighter who
// lands after a long jump raises dust at once.
bool MoveState::IsDustDue(float interval) {
  const bool due = !isJump && _parent.moveHandler->isGrounded() && timeSpamFX < 0;
  if (due) timeSpamFX = interval;
  if (timeSpamFX >= 0) timeSpamFX -= Time::Delta();
  return due;
}

void MoveState::RaiseForwardDust() {
  if (IsDustDue(kForwardDustInterval)) _parent.effectSpam->SpawnMoveFX(_parent.Flip());
}

}  // namespace ember
