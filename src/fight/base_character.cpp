/*
 * Builds a fighter from its team data and runs its state machine, KI and facing. Both InitFighter
 * forms fill the team and meet in InitTeam, which picks the first member, makes the states and
 * loads their data. After that StepState drives the current state, and every switch goes through
 * ChangeState, whether it comes from a state or from the battle by way of Order. KI is written to
 * the fighter, the member's record and the hub together.
 */
#include "fight/base_character.h"

#include "battle/fighter_effect_spam.h"
#include "battle/fx_hero.h"
#include "battle/ghost_effect.h"
#include "battle/hub.h"
#include "battle/in_game_gui.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "engine/scene/binder.h"
#include "fight/body/audio_handle.h"
#include "fight/body/fighter_animator.h"
#include "fight/body/fighter_move_controller_2d.h"
#include "fight/states/hit_state.h"

namespace ember {
namespace {

constexpr float kKiPerLandedBlow = 5;
constexpr int kPreloadedHitEffects = 3;

}  // namespace

// With a null state in place, ChangeState and stateID need no null check before the first real
// state.
BaseCharacter::BaseCharacter() { currentState = &nullState; }
// Defined here, where HitState is a complete type, as its unique_ptr needs.
BaseCharacter::~BaseCharacter() = default;

void BaseCharacter::Bind(Binder& fields) {
  fields.Read("opMask", [&](std::string_view name) { opMask = Layer(name); });
  fields.Child("BODY", bodyTrans);
  fields.Child("fxHero", fxHero);
  fields.Child("mSkeletonAnimation", ghostEffect);
  fields.Sibling(animator);
  fields.Sibling(effectSpam);
  fields.Sibling(audioHandle);
  fields.Sibling(moveHandler);
}

void BaseCharacter::InitFighter(const std::vector<int>& charIds, bool isHero) {
  for (const int id : charIds) {
    BaseCharInfo member = isHero ? BaseCharInfo::Hero(id, {CharacterInfo::OfHero(id)})
                                 : BaseCharInfo::Opponent(id, {CharacterInfo::OfOpponent(id)});
    // Reserves of the opponent, or of either side in the tutorial, enter with full KI; the first
    // member keeps its own.
    if (!baseCharInfos.empty() && (!isHero || PlayState::I().isTutorial)) member.ki = member.maxKI;
    baseCharInfos.push_back(std::move(member));
  }
  InitTeam();
}

void BaseCharacter::InitFighter(std::vector<CharacterInfo> powerLevels) {
  const GameManager& game = GameManager::I();
  baseCharInfos.push_back(IsPlayer() ? BaseCharInfo::Hero(game.player, std::move(powerLevels))
                                     : BaseCharInfo::Opponent(game.npc, std::move(powerLevels)));
  InitTeam();
}

// The order matters. The hub must be set before any KI is shown, and MakeFSM must run before
// LoadStateData, which calls into the states.
void BaseCharacter::InitTeam() {
  isIniting = true;
  hub = IsPlayer() ? InGameGUI::I().p1Hub : InGameGUI::I().p2Hub;
  ShowTeamSlots();
  trainingMode = GameManager::I().gameMode == GameMode::TRANING;
  SwitchChar(0);
  MakeFighter();
  MakeFSM();
  LoadStateData();
  OnInitialised();
  isIniting = false;
}

void BaseCharacter::MakeFighter() {
  GetNode().name = (IsPlayer() ? "Player_" : "NPC_") + currentPowerData().fighterName;
  bodyTrans->Find("SPRITE")->SetScale(GameConfig::RESKIN_CONFIG_SPRITE_SCALE);
  effectSpam->Init();
  audioHandle->InitAudio(currentPowerData().soundData);
  moveHandler->becameGroundedAction = [this] { effectSpam->SpawnJumpFX(); };
}

void BaseCharacter::LoadKillData() {
  idleState->LoadData();
  moveState->LoadData();
  for (const auto& step : atkComboState) step->LoadData();
  // Holds pointers to the owners, since a unique_ptr cannot be copied into the list.
  for (const auto* state :
       {&dashState, &superMoveState, &counterState, &normalMoveState, &ultimateMoveState, &ultraMoveState})
    (*state)->LoadData();
}

void BaseCharacter::LoadStateData() {
  def = currentPowerData().def;
  LoadKillData();
  for (const HitData& hit : currentPowerData().hitDataList) effectSpam->AddNewTemplate(hit.hitFx, kPreloadedHitEffects);
}

// Keeps the HP lost, not the share: 700 of 1000 becomes 1200 of 1500. The level goes up first,
// because currentPowerData reads it. At the highest level nothing happens.
void BaseCharacter::PowerUpLevel() {
  if (isMaxPowerLevel()) return;
  ++currentPowerLevel;
  const int lost = maxHP - _hp;
  maxHP = currentCharInfo().maxHP = MaxHPOf(currentPowerData());
  maxKI = currentCharInfo().maxKI = MaxKIOf(currentPowerData());
  SetHP(maxHP - lost);
  LoadStateData();
}

void BaseCharacter::SetKI(float value) {
  _ki = currentCharInfo().ki = value;
  hub->SetKi(_ki, maxKI);
}

void BaseCharacter::RecoveryKI() { SetKI(_ki + kKiPerLandedBlow); }

// currentState is read again for the second call, so if the first one changes state, the new state
// makes the check.
void BaseCharacter::StepState() {
  currentState->ExcuseState();
  currentState->CheckNextState();
}

// The old state leaves while it is still current, and the new one is current before it enters, so
// stateID is right inside both calls. Changing to the same state leaves and enters it again.
void BaseCharacter::ChangeState(BasicState& next) {
  if (_isDead) return;
  currentState->ExitState();
  currentState = &next;
  next.EnterState();
  OnStateChanged();
}

// OnOrdersGiven runs even if the fighter is knocked out and the change is then refused.
void BaseCharacter::Order(BasicState& next) {
  OnOrdersGiven();
  ChangeState(next);
}

void BaseCharacter::TakeOpeningPose() { Order(*chargeEnergyState); }
void BaseCharacter::StartFight() { Order(*idleState); }
void BaseCharacter::OnWin() { Order(*winState); }
void BaseCharacter::OnPause() { audioHandle->PauseSound(); }
void BaseCharacter::OnResume() { audioHandle->ResumeSound(); }

Vec2 BaseCharacter::GetAtkDirection() const {
  return moveHandler->isGrounded() ? Vec2{isFacingRight ? 1 : -1, 0} : GetOpDirection();
}

void BaseCharacter::UpdateFacingEnemy() {
  ForceFacingEnemy();
  // Flip reads the scale that the line above has just set.
  isFacingRight = !Flip();
}

// A direction of zero faces right.
void BaseCharacter::UpdateFacingEnemy(float dir) {
  isFacingRight = dir >= 0;
  bodyTrans->scale = {isFacingRight ? 1 : -1, 1};
  OnRightBody();
}

void BaseCharacter::ForceFacingEnemy() {
  // With both at the same x, the body turns left.
  bodyTrans->scale = {_oppenent->Position().x > Position().x ? 1 : -1, 1};
  OnRightBody();
}

void BaseCharacter::PlayAnimation(std::string_view name) const { animator->Play(name); }
void BaseCharacter::PlaySound(SoundIndex index) const { audioHandle->PlaySound(index); }

}  // namespace ember
