/*
 * Turns the control rig's buttons into the flags that fighters act on. The tutorial passes only
 * what its lesson has released, while a running fight also applies cooldowns, KI locks and the
 * ultra's unlock, and tells the player why a move was refused.
 */
#include "battle/input_manager.h"

#include "battle/in_game_manager.h"
#include "battle/input_note.h"
#include "core/play_state.h"
#include "engine/base/time.h"
#include "engine/text/localization.h"
#include "engine/ui/control_rig.h"
#include "fight/base_character.h"
#include "fight/body/fighter_move_controller_2d.h"

namespace ember {

void InputManager::UpdateInput(const BaseCharacter& fighter) {
  if (PlayState::I().isTutorial) return ReadLesson();
  if (InGameManager::I().isFighting) return ReadFight(!fighter.moveHandler->isJump());
  attack = blockPress = ki = kame = ultra = teleport = screenTab = false;
}

void InputManager::ReadPad() {
  // Normalising keeps only the direction: a half push to the right gives 1, and a full diagonal
  // about 0.71 on each axis.
  const Vec2 direction = Normalized({ControlRig::Axis("Horizontal"), ControlRig::Axis("Vertical")});
  moveX = direction.x;
  moveY = direction.y;
}

void InputManager::ReadLesson() {
  // A button that the lesson holds back reads as not pressed. Cooldowns and KI locks play no part
  // here.
  const TutorialControls& released = TutorialControls::I();
  if (released.move) ReadPad();
  attack = released.attack && ControlRig::Pressed("ATK");
  ki = released.ki && ControlRig::Pressed("KI");
  kame = released.kame && ControlRig::Pressed("KAME");
  ultra = released.ultra && ControlRig::Pressed("ULTRA");
  teleport = released.teleport && ControlRig::Pressed("TELEPORT");
  blockPress = released.block && ControlRig::Pressed("BLOCK");
  blockHold = released.block && ControlRig::Held("BLOCK");
  charge = released.charge && ControlRig::Held("CHARGE");
  screenTab = ControlRig::Pressed("SCREEN_TAB");
}

void InputManager::ReadFight(bool onGround) {
  InputNote& note = InputNote::I();
  // The cooldowns advance before they are asked, so a move that becomes ready in this frame can be
  // used in it.
  note.coolDownKame->OnUpdate(Time::Delta());
  note.coolDownUltra->OnUpdate(Time::Delta());

  const bool wantsKi = ControlRig::Pressed("KI"), wantsTeleport = ControlRig::Pressed("TELEPORT");
  // A press during the cooldown does not count as a wish, so it brings up no notice.
  const bool wantsKame = ControlRig::Pressed("KAME") && !note.coolDownKame->Enable();
  const bool wantsUltra = ControlRig::Pressed("ULTRA") && !note.coolDownUltra->Enable();

  ReadPad();
  attack = ControlRig::Pressed("ATK");
  ki = wantsKi && !note.lockKi->Enable();
  kame = wantsKame && !note.lockKame->Enable();
  // Three conditions hold the ultra back: cooldown, unlock and KI. Each is kept apart so that the
  // right notice can follow.
  ultra = wantsUltra && unlockUltra && !note.lockUltra->Enable();
  teleport = wantsTeleport && !note.lockFlash->Enable();
  blockPress = ControlRig::Pressed("BLOCK");
  blockHold = ControlRig::Held("BLOCK");
  charge = ControlRig::Held("CHARGE");
  screenTab = ControlRig::Pressed("SCREEN_TAB");

  // In the air the big moves are locked whatever the KI.
  const bool bigMoveRefused = (wantsKame && !kame) || (wantsUltra && unlockUltra && !ultra);
  // A locked KAME therefore gives the notice on the ground and stays silent in a jump, while KI
  // and TELEPORT give it in both.
  if ((wantsKi && !ki) || (wantsTeleport && !teleport) || (bigMoveRefused && onGround))
    note.ShowNoti(Localized("Other.NotEnoughKI"));
  if (wantsUltra && !unlockUltra) note.ShowNoti(Localized("Other.RequireLevel10"));
}

}  // namespace ember
