/*
 * Pushes a fighter that has been hit away from its opponent, at a speed that fades. Begin takes
 * the speed from `hitData`, which must be in place by then, and Advance moves the fighter while
 * IsPushed holds. A hard hit also bounces off walls and ceiling, and keeps `canBeDashAtk` set
 * until it lands or ends.
 */
#include "fight/states/hit_state.h"

#include "battle/ghost_effect.h"
#include "engine/base/time.h"
#include "fight/base_character.h"
#include "fight/body/fighter_animator.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {

void HitState::Begin() {
  _parent.UpdateFacingEnemy();
  hitDirection = -_parent.GetOpDirection();
  _runStateTime = 0;
  _hitSpeed = hitData.pushForce;
}

void HitState::Advance() {
  const float dt = Time::Delta();
  if (IsPushed()) {
    _parent.moveHandler->move(hitDirection * _hitSpeed * dt);
    // The loss is in proportion to the speed: 400 with a friction of 2 becomes 360 after 0.05
    // seconds. The floor of zero keeps a very long frame from reversing the push.
    _hitSpeed = std::max(_hitSpeed - _hitSpeed * hitData.friction * dt, 0.f);
  }
  _runStateTime += dt;
}

void HitNormalState::Begin() {
  HitState::Begin();
  if (hitData.hitDirection == HitDirection::Horizontal) _parent.animator->PlayAny(AnimationIndex::HIT_NORMAL_1);
  if (hitData.hitDirection == HitDirection::Vertical) _parent.animator->PlayAny(AnimationIndex::HIT_NORMAL_0);
}

void HitHardState::EnterState() {
  _parent.canBeDashAtk = true;
  Begin();
  if (!_parent.IsPlayer()) LogWarning("---------------->>>>({:.1f}, {:.1f})", hitDirection.x, hitDirection.y);
}

void HitHardState::Begin() {
  HitState::Begin();
  _parent.animator->PlayAny(AnimationIndex::HIT_HARD);
  _parent.ghostEffect->RunGhostFx();
}

void HitHardState::ExcuseState() {
  // Bounce comes before Advance, so the contacts of the last move steer this one.
  IsPushed() ? Bounce() : _parent.ghostEffect->StopGhostFx();
  Advance();
}

void HitHardState::Bounce() {
  const CharacterCollisionState2D& contacts = _parent.moveHandler->collisionState;
  if (contacts.left) hitDirection.x = 1;
  if (contacts.right) hitDirection.x = -1;
  if (contacts.above) hitDirection.y = -std::abs(hitDirection.y);
  if (!contacts.becameGroundedThisFrame) return;
  hitDirection.x = 0;
  _parent.canBeDashAtk = false;
  _parent.HitTheFloor();
}

void HitHardState::ExitState() {
  _parent.canBeDashAtk = false;
  _parent.ghostEffect->StopGhostFx();
}

}  // namespace ember
