// The ultimate (beam) or the ultra, whichever its id says: the fighter pays and charges, effects appear at their times,
// the skill object is launched, and the state waits for its end. A clash holds the state past its end time.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "fight/data/hit_data.h"
#include "fight/data/move_data.h"
#include "fight/states/basic_state.h"

namespace ember {

class BaseSkill;
class Node;

class StrongSkillState : public BasicState {
 public:
  using BasicState::BasicState;

  void LoadData() override;
  bool CanEnterState() const override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ReloadState(const ReloadStateParam& message) override;
  void ExitState() override;

 protected:
  bool IsUltra() const { return ID() == StateID::UlTraMoveStateID; }
  const Projectile& SkillRecord() const;
  Vec2 FlashTarget() const;
  void SpawnProjectile();
  void Push() const;

  virtual void Flash() = 0;  // Takes the fighter to FlashTarget, and then calls SpawnProjectile.
  virtual void OnLaunch() {}
  virtual void OnClashBegan() {}
  virtual void OnClashFrame() = 0;
  virtual HitDataIndexName LostClashSlot() const { return HitDataIndexName::ULTIMATE_MOVE_LOSE; }

  const StrongSkillData* stateData = nullptr;
  float _runStateTime = 0;

 private:
  bool GoesByRank() const;
  std::span<const ParticleEffect> PrepareEffects() const;
  std::optional<Vec2> SkillDirection() const;
  void SpawnDue(std::span<const ParticleEffect> effects, std::size_t& next, std::vector<Ref<Node>>& held);

  std::vector<Ref<Node>> prepareFxSpawn, auraFxSpawn;  // What the state must return to the pool.
  std::size_t spawnPrepareFxIndex = 0, spawnAuraFxIndex = 0;
  Vec2 atkDirection{0};
  bool isSpawnProjectile = false;
  bool hitUltimateMove = false;  // A clash is running.
  Ref<BaseSkill> superSkill;
};

}  // namespace ember
