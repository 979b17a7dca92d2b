/*
 * Runs an ultimate or an ultra from payment to exit. One clock drives the charge, the timed
 * effects and a single launch, made directly or through Flash. After that, reports arrive through
 * ReloadState: a hit opens a clash, during which the end time no longer applies, and a lost clash
 * or a finished skill is answered there too.
 */
#include "fight/states/strong_skill_state.h"

#include "battle/camera_fx_handle.h"
#include "battle/fighter_effect_spam.h"
#include "battle/in_game_gui.h"
#include "engine/base/time.h"
#include "fight/base_character.h"
#include "fight/skills/base_skill.h"
#include "fight/states/spawning.h"

namespace ember {

void StrongSkillState::LoadData() {
  const CharacterInfo& data = _parent.currentPowerData();
  stateData = IsUltra() ? static_cast<const StrongSkillData*>(&data.ultraMoveData) : &data.ultimateMoveData;
  Preload(_parent, PrepareEffects());
  Preload(_parent, stateData->auraFx);
  _parent.effectSpam->AddNewTemplate(SkillRecord().source, 1);
}

bool StrongSkillState::GoesByRank() const { return stateData->useDataWithRankUp && _parent.IsPlayer(); }

const Projectile& StrongSkillState::SkillRecord() const {
  return GoesByRank() ? stateData->projectiles.at(_parent.rankUp) : stateData->projectile;
}

std::span<const ParticleEffect> StrongSkillState::PrepareEffects() const {
  // A span of one element into the move data, so callers treat a rank's single effect like a list.
  // `at` throws if the rank has no entry.
  if (GoesByRank()) return {&stateData->prepareFx.at(_parent.rankUp), 1};
  return stateData->prepareFx;
}

bool StrongSkillState::CanEnterState() const { return _parent.KI() >= stateData->kiCost; }

void StrongSkillState::EnterState() {
  _parent.isStrongSkill = true;
  _parent.ForceFacingEnemy();
  _parent.SetKI(_parent.KI() - stateData->kiCost);
  _parent.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
  _parent.PlayAnimation(GoesByRank() ? stateData->anims.at(_parent.rankUp) : stateData->anim);
  atkDirection = _parent.GetOpDirection();
  _runStateTime = 0;
  spawnPrepareFxIndex = spawnAuraFxIndex = 0;
  isSpawnProjectile = hitUltimateMove = false;
}

void StrongSkillState::ExcuseState() {
  const bool charging = _runStateTime < stateData->chargeEnergyTime;
  // Has to come before the flag is updated: the flag is still down on the first charging frame, so
  // the opponent is alerted then and not on the frames that follow.
  if (charging && !_parent.canBeDashAtk) _parent._oppenent->AlertUltimateMove();
  _parent.canBeDashAtk = charging;

  SpawnDue(stateData->auraFx, spawnAuraFxIndex, auraFxSpawn);
  SpawnDue(PrepareEffects(), spawnPrepareFxIndex, prepareFxSpawn);
  if (!isSpawnProjectile && SkillRecord().timeCreate < _runStateTime) {
    // Set before the launch, because Flash may only begin a glide and spawn later; the frames in
    // between must not start it again.
    isSpawnProjectile = true;
    stateData->flash ? Flash() : SpawnProjectile();
  }
  if (hitUltimateMove) OnClashFrame();
  // Advanced last, so the first frame runs at time 0. As the comparisons are strict, a record with
  // a timeCreate of 0 appears on the second frame.
  _runStateTime += Time::Delta();
}

void StrongSkillState::SpawnDue(std::span<const ParticleEffect> effects, std::size_t& next,
                                std::vector<Ref<Node>>& held) {
  while (const ParticleEffect* due = NextDue(effects, next, _runStateTime)) {
    Node* instance = Spawn(_parent, *due, atkDirection);
    // Instances that remove themselves are not held, so the despawning at launch or exit leaves
    // them alone.
    if (!due->isAutoDestroy) held.emplace_back(instance);
  }
}

Vec2 StrongSkillState::FlashTarget() const {
  // Stops short of the opponent: with the opponent at x = 300, a direction of (1, 0) and a
  // flashDelta of 80, the target is x = 220.
  return _parent._oppenent->Position() - _parent.GetOpDirection() * stateData->flashDelta;
}

// An ultimate keeps the direction taken at entry. An ultra without `rightProjectile` gets none,
// and its instance is not turned. Otherwise the computer's ultra also keeps the entry direction,
// while the player's aims from the spawn point at where the opponent is now.
std::optional<Vec2> StrongSkillState::SkillDirection() const {
  if (!IsUltra()) return atkDirection;
  if (!_parent.currentPowerData().ultraMoveData.rightProjectile) return std::nullopt;
  if (!_parent.IsPlayer()) return atkDirection;
  return _parent._oppenent->Position() - _parent.CalculatorSpawnPosition(SkillRecord().offset);
}

void StrongSkillState::SpawnProjectile() {
  OnLaunch();
  CameraFxHandle::I().ShakeNormal();
  _parent.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
  _parent.effectSpam->DespawnTemplates(prepareFxSpawn);
  Node* instance = Spawn(_parent, SkillRecord(), SkillDirection());
  // The skill object joins the aura's list, which lasts until ExitState, and not the preparation
  // effects, which have just been taken down.
  if (!SkillRecord().isAutoDestroy) auraFxSpawn.emplace_back(instance);
  superSkill = Launch(_parent, instance);
}

void StrongSkillState::Push() const {
  if (superSkill) superSkill->OwnerPushSpeed(stateData->pushSpeed);
}

void StrongSkillState::CheckNextState() {
  // A clash may outlast endTime, so the way out is then a report to ReloadState.
  if (!hitUltimateMove && _runStateTime > stateData->endTime) _parent.ChangeState(*_parent.idleState);
}

void StrongSkillState::ReloadState(const ReloadStateParam& message) {
  const auto* report = std::get_if<SuperSkillReloadParam>(&message);
  if (!report) return;
  // Tested first, so a report that also carries the end flag counts as a loss and brings the
  // backlash instead of a plain return to idle.
  if (report->isLosehitFight) {
    InGameGUI::I().pushBtn->SetActive(false);
    if (const HitData* backlash = _parent.GetHitData(LostClashSlot())) _parent.OnGetHit(*backlash, Vec2{0});
  } else if (report->isEndSkill) {
    _parent.ChangeState(*_parent.idleState);
  } else if (report->isHitSuperSkill) {
    hitUltimateMove = true;
    OnClashBegan();
  }
}

void StrongSkillState::ExitState() {
  _parent.isStrongSkill = _parent.canBeDashAtk = false;
  _parent.effectSpam->DespawnTemplates(auraFxSpawn);
  _parent.effectSpam->DespawnTemplates(prepareFxSpawn);
  // Cleared so that Push does nothing until the next launch; the pooled instance may be in use
  // elsewhere by then.
  superSkill = nullptr;
}

}  // namespace ember
