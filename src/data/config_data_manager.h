// The eight configuration tables (docs/tables.md). They are loaded once at start-up and never change.
#pragma once

#include "core/scene_singleton.h"
#include "data/config_ai.h"
#include "data/config_records.h"
#include "data/config_talent_data.h"
#include "data/config_upgrade_hero.h"
#include "data/hero_data_record.h"

namespace ember {

class ConfigDataManager final : public SceneSingleton<ConfigDataManager> {
 public:
  static constexpr float DelayButtonChangeHero = 5;  // Seconds between hero switches in a team fight.
  static constexpr int Reward3vs3Count = 3;          // Gem rewards for each arena chapter and difficulty.
  static constexpr int Reward3vs3Rate = 30;          // Their chance, in percent.

  ConfigBattleMap configBattleMap;
  ConfigFighter configFighterNPC;
  ConfigHeroData configHeroData;
  ConfigUpgradeHero configHeroUpgrade;
  ConfigAI configAI;
  ConfigGameMode configGameMode;
  ConfigDailyMission configDailyMission;
  ConfigTalentData configTalentData;

  // Loads the tables and then calls back. One that is missing or malformed throws a ContentError that says which and
  // why.
  void Init(const Action& callBack = {});

 private:
  void ProgressLoadConfig();
};

inline const ConfigDataManager& Tables() { return ConfigDataManager::I(); }
inline const HeroDataRecord& HeroRecord(int hero) { return Tables().configHeroData[hero]; }
inline const ConfigFighterRecord& EnemyRecord(int npc) { return Tables().configFighterNPC[npc]; }
inline const ConfigUpgradeHeroRecord& UpgradeCosts() { return Tables().configHeroUpgrade[0]; }
inline float TalentValue(ETalent talent) { return Tables().configTalentData.GetTalentValue(talent); }

}  // namespace ember
