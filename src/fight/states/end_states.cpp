/*
 * Both endings share one fall: a fighter that enters in the air gets OnEnteredInAir, drops under
 * extra gravity, and gets OnFloor once on landing; one already on the ground gets OnFloor at once.
 */
#include "fight/states/end_states.h"

#include "battle/ghost_effect.h"
#include "battle/in_game_gui.h"
#include "core/game_manager.h"
#include "engine/base/time.h"
#include "fight/base_character.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {
namespace {

constexpr float kDeadGravity = 900, kWinGravity = 500;
constexpr float kDeadSpeed = 500, kDeadFriction = 300;

}  // namespace

void EndState::EnterState() {
  // Cleared before the hooks run, since OnEnteredInAir may set a starting speed.
  _velocity = Vec2{0};
  inAir = _parent.moveHandler->isJump();
  inAir ? OnEnteredInAir() : OnFloor();
}

void EndState::ExcuseState() {
  if (!inAir) return;
  FighterMoveController2D& mover = *_parent.moveHandler;
  inAir = mover.isJump();
  if (!inAir) return OnFloor();
  _velocity.y -= gravity * Time::Delta();
  mover.move(_velocity * Time::Delta());
  // The next frame builds on the speed the mover reports, not on the one asked for, so a blocked
  // move does not go on gathering speed.
  _velocity = mover.velocity;
}

DeadState::DeadState(BaseCharacter& parent) : EndState(parent, kDeadGravity) {}

void DeadState::OnEnteredInAir() {
  InGameGUI::I().startShowDeadOne = false;
  _parent.ghostEffect->RunGhostFx();
  _parent.PlayAnimation(AnimationIndex::DEAD);
  _velocity.x = _parent.isFacingRight ? -kDeadSpeed : kDeadSpeed;
}

void DeadState::ExcuseState() {
  _velocity.x = _velocity.x > 0 ? _velocity.x - kDeadFriction * Time::Delta() : 0;
  EndState::ExcuseState();
}

void DeadState::OnFloor() {
  _parent.ghostEffect->StopGhostFx();
  _parent.HitTheFloor();
  InGameGUI::I().startShowDeadOne = true;
}

WinState::WinState(BaseCharacter& parent) : EndState(parent, kWinGravity) {}

void WinState::EnterState() {
  // Also written when the opponent wins, which sets it to false.
  GameManager::I().isWin = _parent.IsPlayer();
  if (_parent.IsPlayer()) GameManager::I().currentHP = _parent.HP();
  _parent.OnRightBody();
  EndState::EnterState();
}

void WinState::OnEnteredInAir() { _parent.PlayAnimation(AnimationIndex::MOVE_DOWN); }

void WinState::OnFloor() { _parent.PlayAnimation(AnimationIndex::WIN); }

}  // namespace ember
