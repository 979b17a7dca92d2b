/*
 * Runs the fighter whom the player steers. Each frame refreshes the locks on the skill buttons,
 * reads the input and then steps the current state. Damage taken is worked out with the computer's
 * formula, and a knockout offers a revival while any are left before the battle counts as lost.
 */
#include "fight/player_control.h"

#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "battle/input_note.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/base/time.h"
#include "fight/body/fighter_animator.h"
#include "fight/body/fighter_move_controller_2d.h"
#include "fight/states/end_states.h"
#include "fight/states/player_skill_states.h"
#include "fight/states/player_states.h"
#include "platform/host.h"

namespace ember {
namespace {

constexpr int kLastLevelWithoutUltra = 8;

}  // namespace

void PlayerControl::Vibrate() {
  if (DataManager::I().isVibrateOn) CurrentHost().Vibrate();
}

void PlayerControl::OnInitialised() {
  GameManager& game = GameManager::I();
  // Survival carries HP over in currentHP, twice as much with the booster, so 120 becomes 240.
  // Below 1 there is nothing to carry, and the fighter keeps the HP it already has.
  if (game.gameMode == GameMode::SURVIVAL && game.currentHP >= 1) SetHP(game.currentHP * (game.BoostHp ? 2 : 1));
  // Both boosters are cleared in every mode, but only after the line above has used BoostHp.
  game.BoostKi = false;
  game.BoostHp = false;
}

void PlayerControl::MakeFSM() {
  idleState = std::make_unique<PlayerIdleState>(*this);
  moveState = std::make_unique<PlayerMoveState>(*this);
  for (int step = 0; step < CharacterInfo::kComboSteps; ++step)
    atkComboState[step] = std::make_unique<PlayerAtkComboState>(*this, step);
  dashState = std::make_unique<PlayerDashState>(*this);
  blockState = std::make_unique<PlayerBlockState>(*this);
  counterState = std::make_unique<PlayerCounterState>(*this);
  chargeEnergyState = std::make_unique<PlayerChargeEnergyState>(*this);
  normalMoveState = std::make_unique<PlayerNormalMoveState>(*this);
  ultimateMoveState = std::make_unique<PlayerUltimateMoveState>(*this);
  ultraMoveState = std::make_unique<PlayerUltraMoveState>(*this);
  superMoveState = std::make_unique<PlayerSuperMoveState>(*this);
  hitNormalState = std::make_unique<PlayerHitNormalState>(*this);
  hitHardState = std::make_unique<PlayerHitHardState>(*this);
  deadState = std::make_unique<DeadState>(*this);
  winState = std::make_unique<WinState>(*this);
}

void PlayerControl::OnMemberEntered() {
  animator->GetDataAsset(true);
  animator->ChangeSkin(HeroRecord(currentCharInfo().charId).getSkin());
  InputNote::I().SetIconSkill();
  // Level 9 is the first with the ultra.
  inputCtr.unlockUltra = Level > kLastLevelWithoutUltra;
}

void PlayerControl::OnFrame() {
  // The states are null until MakeFSM has run, and RefreshLocks dereferences several of them.
  if (!idleState || Time::Delta() == 0) return;
  RefreshLocks();
  inputCtr.UpdateInput(*this);
  StepState();
}

void PlayerControl::RefreshLocks() const {
  InputNote& note = InputNote::I();
  const bool inAir = moveHandler->isJump();
  // An enabled lock means that the move is barred, so each condition is the opposite of being able
  // to act. The ultra and the ultimate are also locked in the air, the other two are not.
  note.lockUltra->SetEnable(!(ultraMoveState->CanEnterState() && inputCtr.unlockUltra) || inAir);
  note.lockKi->SetEnable(!normalMoveState->CanEnterState());
  note.lockKame->SetEnable(!ultimateMoveState->CanEnterState() || inAir);
  note.lockFlash->SetEnable(!dashState->CanEnterState());
}

void PlayerControl::OnGetDame(const HitData& hit, bool isBlock) {
  // Checked before the blow counts: with maxHP 300 a blow at 150 HP still hurts, while one at 149
  // is ignored.
  if (PlayState::I().isTutorial && HP() < maxHP / 2) return;
  LoseHP(static_cast<float>(hit.getDamage_NPC()) * (isBlock ? kBlockedShare : 1));
}

void PlayerControl::OnKnockedOut() {
  InGameManager& battle = InGameManager::I();
  if (battle.RebornCounter < InGameManager::sMaxReborn) {
    // The count goes up with the offer, before any answer, and the return leaves the battle open
    // and the opponent without its win.
    ++battle.RebornCounter;
    battle.OfferRevive();
    return;
  }
  battle.BattleEnd(false);
  InGameGUI::I().ActEndFight(false);
  _oppenent->OnWin();
}

}  // namespace ember
