/*
 * Adapts the strong skill to the computer: a check of range and ground before it begins, staging
 * only in chosen fights, and pushes at random intervals during a clash. Whether it is staged is
 * decided once at entry, and that answer governs the camera reset at launch and the end of the
 * staging, so a show that was not begun is not undone.
 */
#include "fight/states/npc_skill_states.h"

#include "battle/camera_fx_handle.h"
#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "fight/ai/ai_control.h"
#include "fight/body/fighter_move_controller_2d.h"
#include "fight/npc_control.h"
#include "fight/states/skill_staging.h"

namespace ember {
namespace {

constexpr float kLongestPushInterval = 0.4f;

bool IsFinalBoss() { return GameManager::I().isFinalBoss(PlayState::I().LevelSelected); }

bool DeservesStaging() { return IsFinalBoss() || (PlayState::I().isTutorial && !PlayState::I().isTutorialUI); }

}  // namespace

NPCStrongSkillState::NPCStrongSkillState(NpcControl& npc, StateID id) : StrongSkillState(npc, id), npc(npc) {}

bool NPCStrongSkillState::CanEnterState() const {
  if (stateData->hasRanger && npc.DistanceToOpponent() > stateData->ranger) return false;
  return StrongSkillState::CanEnterState() && !npc.moveHandler->isJump();
}

void NPCStrongSkillState::EnterState() {
  StrongSkillState::EnterState();
  // Asked before BeginSkillStaging raises a highlight of its own. If one is already running, this
  // skill goes unstaged.
  staged = DeservesStaging() && !InGameManager::I().isHightLightSkill();
  if (staged) BeginSkillStaging(false, stateData->zoomSize);
}

void NPCStrongSkillState::Flash() {
  npc.SetPosition(FlashTarget());
  if (IsFinalBoss()) CameraFxHandle::I().Flash();
  SpawnProjectile();
}

void NPCStrongSkillState::OnLaunch() {
  if (staged) CameraFxHandle::I().ResetShow();
}

// Waits until the countdown falls below zero, pushes, then draws a new wait of up to 0.4 s.
void NPCStrongSkillState::OnClashFrame() {
  if (_pushUltimateMoveSpd >= 0) {
    _pushUltimateMoveSpd -= Time::Delta();
    return;
  }
  _pushUltimateMoveSpd = Random::Rules().Range(0.f, kLongestPushInterval);
  Push();
}

void NPCStrongSkillState::ExitState() {
  StrongSkillState::ExitState();
  // Done on exit rather than at the end time, so a skill that is cut short completes the AI's task
  // as well.
  npc.aiControl->CompleteTask();
  if (staged) EndSkillStaging(false);
}

void NPCUltraMoveState::LoadData() {
  NPCStrongSkillState::LoadData();
  if (!SkillRecord().source) LogError("hero: {} not have data ultra skill", _parent.GetNode().name);
}

bool NPCUltraMoveState::CanEnterState() const {
  // A record without a source, logged by LoadData, keeps the ultra from being entered.
  return !_parent.LockUltraSkill && SkillRecord().source && NPCStrongSkillState::CanEnterState();
}

}  // namespace ember
