/*
 * Runs the player's strong skills together with their show: staging, vibration and cooldown start
 * at entry, the close-up ends shortly before the launch, and leaving the state takes the staging
 * and the push button away, however the skill ended. A skill that flashes moves the fighter next
 * to the opponent before its projectile is spawned.
 */
#include "fight/states/player_skill_states.h"

#include "battle/camera_fx_handle.h"
#include "battle/in_game_gui.h"
#include "battle/input_note.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "fight/player_control.h"
#include "fight/states/skill_staging.h"
#include "services/tracking_manager.h"

namespace ember {
namespace {

constexpr float kShortestCoolDown = 0.5f;
constexpr float kCloseUpLead = 0.2f;  // The close-up ends this long before the launch.

// The floor holds however strong the talent is: 8 s less 3 gives 5, while 2 s less 3 would be -1
// and becomes 0.5.
float Shortened(float coolDown, ETalent talent) { return std::max(coolDown - TalentValue(talent), kShortestCoolDown); }

}  // namespace

PlayerStrongSkillState::PlayerStrongSkillState(PlayerControl& player, StateID id)
    : StrongSkillState(player, id), player(player) {}

void PlayerStrongSkillState::EnterState() {
  StrongSkillState::EnterState();
  BeginSkillStaging(true, stateData->zoomSize);
  PlayerControl::Vibrate();
  resetView = false;
  StartCoolDown();
}

void PlayerStrongSkillState::ExcuseState() {
  // First, because a skill may start a close-up of its own as it is launched.
  if (!resetView && _runStateTime > SkillRecord().timeCreate - kCloseUpLead) {
    resetView = true;
    CameraFxHandle::I().ResetShow();
  }
  StrongSkillState::ExcuseState();
}

void PlayerStrongSkillState::Flash() {
  player.SetPosition(FlashTarget());
  CameraFxHandle::I().Flash();
  SpawnProjectile();
}

void PlayerStrongSkillState::OnClashBegan() {
  // The tutorial only goes without the button; OnClashFrame accepts taps there too.
  if (!PlayState::I().isTutorial) InGameGUI::I().pushBtn->SetActive(true);
}

void PlayerStrongSkillState::OnClashFrame() {
  if (!player.inputCtr.screenTab) return;
  Push();
  TrackingManager::I().TrackEvent("PUSH_BTN");
}

void PlayerStrongSkillState::ExitState() {
  // Stopped before the rest, since its completion would spawn a projectile for a skill that has
  // already been left.
  glide.Kill();
  StrongSkillState::ExitState();
  EndSkillStaging(true);
  InGameGUI::I().pushBtn->SetActive(false);
  PlayerControl::Vibrate();
}

void PlayerUltimateMoveState::Flash() {
  const float flashTime = _parent.currentPowerData().ultimateMoveData.flashTime;
  // Without a glide time the move is instant, as for the ultra. Otherwise the projectile waits for
  // the arrival and so starts from the new position. The target is worked out once, so an opponent
  // who moves during the glide is not followed.
  if (flashTime <= 0) return PlayerStrongSkillState::Flash();
  glide = MoveTo(_parent.GetNode(), FlashTarget(), flashTime).With(Ease::InOutQuad).OnComplete([this] {
    SpawnProjectile();
  });
}

void PlayerUltimateMoveState::StartCoolDown() {
  InputNote::I().coolDownKame->Active(Shortened(_parent.currentPowerData().coolDownKame, ETalent::SKILL_SPECIAL), true);
}

void PlayerUltraMoveState::StartCoolDown() {
  InputNote::I().coolDownUltra->Active(Shortened(_parent.currentPowerData().coolDownUltra, ETalent::SKILL_ULTIMATE),
                                       true);
}

}  // namespace ember
