// A fighter's data (docs/fighters.md) and the stat formulas on it, which the fight and the hero screens share. The
// formulas only read: a hero's grow with its level, rank, level features and talents; the computer's with the campaign
// position, the difficulty and the tournament round.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_config.h"
#include "fight/data/energy.h"
#include "fight/data/hit_data.h"
#include "fight/data/move_data.h"

namespace ember {

struct CharacterInfo {
  static constexpr int kComboSteps = GameConfig::MAX_ATK_COMBO;
  static constexpr std::string_view kHeroPrefix = "CharacterInfo/Hero/", kOpponentPrefix = "CharacterInfo/AI_";

  // Read once and kept for the run. Missing or malformed data throws a ContentError.
  static const CharacterInfo& Load(std::string_view path);
  static const CharacterInfo& OfHero(int hero);  // At the hero's present rank.
  static const CharacterInfo& OfHeroData(std::string_view levelData);
  static const CharacterInfo& OfOpponent(int row);

  std::string fighterName;
  int ID = 0;  // The hero's index.
  int maxHP = 0;
  int def = 0;
  float coolDownKame = 5, coolDownUltra = 10;
  Vec2 moveSpd{0};
  Color kiColor;
  Energy energy;
  std::string animIdle{AnimationIndex::IDLE};
  NormalMoveData normalMoveData;
  UltimateMoveData ultimateMoveData;
  UltraMoveData ultraMoveData;
  SuperMoveData superMoveData;
  ChargeEnergyData chargeEnergyData;
  std::vector<AtkStateData> atkData;
  CounterStateData counterStateData;
  DashStateData dashStateData;
  std::vector<HitData> hitDataList;  // In the order of their slots.
  std::vector<SoundData> soundData;

  const HitData* FindHit(HitDataIndexName slot) const;

  int getMaxHP(int level) const;
  int getMaxHP_NextRank(int level) const;
  float getMaxKI() const;
  float getMoveSpeed_X(int level) const;
  float getMoveSpeed_Y(int level) const;
  int totalMoveSpeed(int level) const;
  int totalDamage(int level) const;
  int totalDamage_NextRank(int level) const;
  float getCoolDownKame(int /*level*/) const { return coolDownKame; }
  float getCoolDownUltra(int /*level*/) const { return coolDownUltra; }

  int getMaxHP_NPC() const;
  float getMaxKI_NPC() const;
  float getMoveSpeed_X_NPC() const;
  float getMoveSpeed_Y_NPC() const;

  void Read(const Record& record);
};

}  // namespace ember
