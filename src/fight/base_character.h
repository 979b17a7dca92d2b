// A fighter: its team, its HP and KI, its body parts, its state machine, and the one place where blows are resolved.
// The battle makes two from their templates, links them through `_oppenent`, and calls InitFighter and later
// StartFight. A fighter's node stands at the top of the scene, so its position is its place in the world.
#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "fight/data/base_char_info.h"
#include "fight/states/basic_state.h"

namespace ember {

class AudioHandle;
class FighterAnimator;
class FighterEffectSpam;
class FighterMoveController2D;
class FxHero;
class GhostEffect;
class HitState;
class Hub;

class BaseCharacter : public Component {
 public:
  ~BaseCharacter() override;

  Ref<BaseCharacter> _oppenent;
  LayerMask opMask = 0;  // The layer of the opponent's hurt box.

  Ref<FxHero> fxHero;
  Ref<FighterAnimator> animator;
  Ref<FighterEffectSpam> effectSpam;
  Ref<GhostEffect> ghostEffect;
  Ref<AudioHandle> audioHandle;
  Ref<FighterMoveController2D> moveHandler;
  Ref<Node> bodyTrans;  // Its x scale, 1 or -1, is the facing.
  Ref<Hub> hub;

  std::vector<BaseCharInfo> baseCharInfos;  // The team: one member, or three.
  int currentChar = 0;
  // These are of the member on the field.
  int Level = 0, rankUp = 0;
  std::span<const CharacterInfo> levelPowerInfo;
  int currentPowerLevel = 0;
  int maxHP = 0;
  float maxKI = 0;
  int def = 0;

  HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;
  bool isFacingRight = true;
  bool isStrongSkill = false;  // An ultimate or an ultra is running.
  bool canBeDashAtk = false;   // Open to the computer's teleport.
  bool canCounterAtk = false;
  bool trainingMode = false;  // Takes no damage; the computer also decides nothing.
  bool LockUltraSkill = false;
  bool isSwitchWenDead = false;  // A knocked-out member is being replaced.

  BasicState* currentState = nullptr;
  std::unique_ptr<BasicState> idleState, moveState, dashState, blockState, counterState, chargeEnergyState;
  std::array<std::unique_ptr<BasicState>, CharacterInfo::kComboSteps> atkComboState;
  std::unique_ptr<BasicState> normalMoveState, ultimateMoveState, ultraMoveState, superMoveState, deadState, winState;
  std::unique_ptr<HitState> hitNormalState, hitHardState;

  virtual bool IsPlayer() const = 0;

  // The fight's course.
  void InitFighter(const std::vector<int>& charIds, bool isHero);
  void InitFighter(std::vector<CharacterInfo> powerLevels);  // The selected fighter alone; a full charge transforms it.
  void TakeOpeningPose();                                    // Charges, until StartFight.
  void StartFight();
  void SwitchChar(int slot);
  void OnDead();
  void OnWin();
  void Reborn();
  void OnPause();
  void OnResume();
  void SetTraining(bool on) { trainingMode = on; }
  bool isDead() const { return _isDead; }

  // The member on the field.
  BaseCharInfo& currentCharInfo() { return baseCharInfos.at(currentChar); }
  const CharacterInfo& currentPowerData() const { return levelPowerInfo[currentPowerLevel]; }
  bool isMaxPowerLevel() const { return currentPowerLevel + 1 == static_cast<int>(levelPowerInfo.size()); }
  const CharacterInfo& previousPowerData() const { return levelPowerInfo[std::max(currentPowerLevel - 1, 0)]; }
  bool showPowerAura() const { return currentPowerLevel > 0; }
  void PowerUpLevel();
  bool AllRight() const;  // Nobody in the team is down.
  int HP() const { return _hp; }
  void SetHP(int value);
  float KI() const { return _ki; }
  void SetKI(float value);  // Not clamped: callers check the cap.
  void RecoveryKI();

  // The state machine. A knocked-out fighter refuses every change.
  void ChangeState(BasicState& next);
  StateID stateID() const { return currentState->ID(); }
  virtual void AlertAI(StateID /*opponentState*/) {}
  virtual void AlertUltimateMove() {}

  // Blows.
  const HitData* GetHitData(HitDataIndexName slot) const { return currentPowerData().FindHit(slot); }
  void SetHitDataIndex(HitDataIndexName slot) { currentHitDataIndex = slot; }
  void hitOpponent(Vec2 point);  // The attack box has found the opponent.
  void OnGetHit(const HitData& hit, Vec2 point);
  void HitTheFloor();

  // Place and facing.
  Vec2 Position() const { return GetNode().position; }
  void SetPosition(Vec2 world) { GetNode().position = world; }
  float DistanceToOpponent() const { return glm::distance(Position(), _oppenent->Position()); }
  Vec2 GetOpDirection() const { return Normalized(_oppenent->Position() - Position()); }
  Vec2 GetAtkDirection() const;  // Forwards on the ground, at the opponent in the air.
  Vec2 CalculatorSpawnPosition(Vec2 offset) const { return bodyTrans->WorldTransform().Point(offset); }
  bool Flip() const { return bodyTrans->scale.x < 0; }
  Vec2 Up() const { return Normalized(bodyTrans->WorldTransform().y); }
  void UpdateFacingEnemy();
  void UpdateFacingEnemy(float dir);
  void ForceFacingEnemy();  // Turns the body, and leaves `isFacingRight` as it is.
  void OnRightBody() { bodyTrans->rotation = 0; }

  void PlayAnimation(std::string_view name) const;
  void PlaySound(SoundIndex index) const;

  void Bind(Binder& fields) override;

 protected:
  static constexpr float kBlockedShare = 0.1f;  // Of a blow's damage.

  BaseCharacter();

  void StepState();

  // Where the two kinds differ.
  virtual void MakeFSM() = 0;
  virtual void OnInitialised() = 0;
  virtual void OnMemberEntered() = 0;
  virtual void OnStateChanged() {}
  virtual void OnOrdersGiven() {}  // The battle is about to put the fighter into a state.
  virtual void OnShaken() {}
  virtual int MaxHPOf(const CharacterInfo& data) const = 0;
  virtual float MaxKIOf(const CharacterInfo& data) const = 0;
  virtual void OnGetDame(const HitData& hit, bool isBlock) = 0;
  virtual void OnKnockedOut() = 0;  // Tells the battle.

  void LoseHP(float damage);

 private:
  using Component::OnPause;

  void InitTeam();
  void MakeFighter();
  void LoadKillData();
  void LoadStateData();
  void Order(BasicState& next);

  void ShowTeamSlots();
  void ShowInSlot(std::size_t place, int member);
  void RotateTeam(int oldSlot);
  Routine IEReborWithChar(int slot);
  Routine IEDead();

  bool Blocks(const HitData& hit) const;
  bool Counters(const HitData& hit) const;
  bool IsOutOfTheFight() const { return currentState == deadState.get() || currentState == winState.get(); }
  void StrikeBack(const HitData& hit, Vec2 point);
  void Reel(const HitData& hit);

  NullState nullState{*this};
  int _hp = 0;
  float _ki = 0;
  bool isIniting = false;
  bool isIEDead = false;  // The death routine has started.
  bool _isDead = false;
};

}  // namespace ember
