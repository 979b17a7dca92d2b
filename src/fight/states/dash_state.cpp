/*
 * Pays KI and vanishes, waits for `waitTime`, then puts the fighter next to the opponent and plays
 * a blow. `isAtk` lets that happen once for each ResetDash.
 */
#include "fight/states/dash_state.h"

#include "battle/fighter_effect_spam.h"
#include "engine/base/time.h"
#include "fight/base_character.h"
#include "fight/body/fighter_animator.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {
namespace {

constexpr float kArrivalDistance = 15;

// The larger part of the side decides, and a tie goes to the vertical: (3, -1) gives
// TELEPORT_ATK_BACK, (2, 2) gives TELEPORT_ATK_DOWN, and (0, 0) gives TELEPORT_ATK_UP.
std::string_view BlowFrom(Vec2 side) {
  if (std::abs(side.x) > std::abs(side.y))
    return side.x > 0 ? AnimationIndex::TELEPORT_ATK_BACK : AnimationIndex::TELEPORT_ATK_FORWARD;
  return side.y > 0 ? AnimationIndex::TELEPORT_ATK_DOWN : AnimationIndex::TELEPORT_ATK_UP;
}

}  // namespace

void DashState::LoadData() { stateData = &_parent.currentPowerData().dashStateData; }

bool DashState::CanEnterState() const { return _parent.KI() >= stateData->kiCost; }

// Does not check the KI itself. CanEnterState does so for entry, and a caller that restarts the
// dash has to ask it first.
void DashState::ResetDash() {
  _runStateTime = 0;
  isAtk = false;
  _parent.PlayAnimation(AnimationIndex::TELEPORT);
  _parent.PlaySound(SoundIndex::TELEPORT);
  _parent.SetKI(_parent.KI() - stateData->kiCost);
}

void DashState::ExcuseState() {
  if (!isAtk && _runStateTime > stateData->waitTime) Reappear();
  _runStateTime += Time::Delta();
}

void DashState::Reappear() {
  isAtk = true;
  _parent.effectSpam->SpawnTeleportFX();
  _parent.SetPosition(_parent._oppenent->Position() - _parent.GetOpDirection() * kArrivalDistance);
  _parent.UpdateFacingEnemy();
  _parent.animator->Clear();
  _parent.PlayAnimation(BlowFrom(FighterMoveController2D::CalDashPosition()));
}

}  // namespace ember
