/*
 * Runs a fighter for the computer: the AIControl decides, and the states built here carry the
 * moves out. The opponent reports its changes of state through AlertAI, the next StepState runs
 * with those alerts, and OnFrame then clears them. Damage taken is worked out from the opposing
 * hero, and a knockout either brings on the next enemy or ends the battle.
 */
#include "fight/npc_control.h"

#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/base/time.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/binder.h"
#include "fight/ai/ai_control.h"
#include "fight/body/fighter_animator.h"
#include "fight/states/end_states.h"
#include "fight/states/npc_skill_states.h"
#include "fight/states/npc_states.h"

namespace ember {
namespace {

constexpr float kPowerBoost = 1.2f;

}  // namespace

void NpcControl::Bind(Binder& fields) {
  BaseCharacter::Bind(fields);
  fields.Sibling(aiControl);
}

void NpcControl::OnInitialised() {
  aiControl->InitData();
  // The booster is used up here: the flag is copied before it is cleared, so that it doesn't carry
  // over to a later fighter.
  isBoosterPower = GameManager::I().BoostPower;
  GameManager::I().BoostPower = false;
}

void NpcControl::MakeFSM() {
  idleState = std::make_unique<NPCIdleState>(*this);
  moveState = std::make_unique<NPCMoveState>(*this);
  for (int step = 0; step < CharacterInfo::kComboSteps; ++step)
    atkComboState[step] = std::make_unique<NPCAtkComboState>(*this, step);
  dashState = std::make_unique<NPCDashState>(*this);
  blockState = std::make_unique<NPCBlockState>(*this);
  counterState = std::make_unique<NPCCounterState>(*this);
  chargeEnergyState = std::make_unique<NPCChargeEnergyState>(*this);
  normalMoveState = std::make_unique<NPCNormalMoveState>(*this);
  ultimateMoveState = std::make_unique<NPCUltimateMoveState>(*this);
  ultraMoveState = std::make_unique<NPCUltraMoveState>(*this);
  superMoveState = std::make_unique<NPCSuperMoveState>(*this);
  hitNormalState = std::make_unique<NPCHitNormalState>(*this);
  hitHardState = std::make_unique<NPCHitHardState>(*this);
  deadState = std::make_unique<DeadState>(*this);
  winState = std::make_unique<WinState>(*this);
}

// These casts are unchecked and rely on the types that MakeFSM creates, so change both together
// and call none of them before MakeFSM has run.
NPCMoveState& NpcControl::Move() const { return static_cast<NPCMoveState&>(*moveState); }
NPCBlockState& NpcControl::Block() const { return static_cast<NPCBlockState&>(*blockState); }
NPCDashState& NpcControl::Dash() const { return static_cast<NPCDashState&>(*dashState); }
NPCNormalMoveState& NpcControl::NormalMove() const { return static_cast<NPCNormalMoveState&>(*normalMoveState); }

void NpcControl::OnMemberEntered() {
  animator->GetDataAsset(false);
  animator->ChangeSkin(EnemyRecord(currentCharInfo().charId).skin_name);
}

void NpcControl::OnFrame() {
  // Alerts that arrive while time stands still are kept, as the reset below is skipped too.
  if (Time::Delta() == 0) return;
  StepState();
  aiControl->ResetAlertData();
}

void NpcControl::AlertAI(StateID opponentState) { aiControl->Alert(opponentState); }
void NpcControl::AlertUltimateMove() { aiControl->AlertUltimateMove(); }
void NpcControl::OnOrdersGiven() { aiControl->ForceStopTask(); }

void NpcControl::OnGetDame(const HitData& hit, bool isBlock) {
  // The hero's formula applies here, with the talents and rank-ups of the chosen hero, not the
  // campaign scaling of getDamage_NPC.
  const auto damage = static_cast<float>(hit.getDamage(_oppenent->Level, GameManager::I().player));
  // The talent adds to the factor rather than multiplying it, so a talent of 0.1 makes 1.3.
  const float boost = isBoosterPower ? TalentValue(ETalent::DMG_BOOSTER) + kPowerBoost : 1;
  LoseHP(damage * (isBlock ? kBlockedShare : 1) * boost);
}

void NpcControl::OnKnockedOut() {
  GameManager& game = GameManager::I();
  // In survival with enemies left the fight goes on, so no win or end is announced.
  if (game.gameMode == GameMode::SURVIVAL && !game.CheckEndSurvivalMode()) {
    // The body lies on the stage for a while yet, and must not take blows that are meant for its successor.
    for (BoxCollider* box : bodyTrans->GetAllInChildren<BoxCollider>()) box->SetEnabled(false);
    return InGameGUI::I().ActShowNewEnemy();
  }
  _oppenent->OnWin();
  InGameManager::I().BattleEnd(true);
  InGameGUI::I().ActEndFight(true);
}

}  // namespace ember
