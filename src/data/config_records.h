// The plain tables: battle stages, opponents, legacy modes and daily missions.
#pragma once

#include <string>
#include <vector>

#include "core/game_enums.h"
#include "data/zq_data_table.h"

namespace ember {

class Record;

struct ConfigBattleMapRecord {
  int id = 0;
  std::string name;
  std::string templateName;  // Under "Map/".

  int PrimaryKey() const { return id; }
  void Read(const Record& record);
};

// The row is the opponent's id.
struct ConfigFighterRecord {
  std::string name_show;
  ERank rank = ERank::d;
  std::string name, skin_name;
  std::string image;       // Name of the portrait's sprite.
  std::string level_data;  // Separated by commas; the first names the fighter data.
  int ai_level = 0, unlock_price = 0;
  CurrencyType price_type = CurrencyType::ZENIE;

  std::vector<std::string> GetLevelData() const;

  const std::string& PrimaryKey() const { return name; }
  void Read(const Record& record, int row);
};

struct ConfigGameModeRecord {
  int id = 0;  // Mode + 4 × difficulty.
  std::string name;
  int reward = 0, limit_time = 0;
  std::string trainer_img;
  std::string rule;
  int difficult = 0;

  int GetGameDifficult() const { return difficult; }

  int PrimaryKey() const { return id; }
  void Read(const Record& record);
};

// A mission's id is the number of its TypeMission, which is also its row.
struct ConfigDailyMissionRecord {
  enum class EView {
    CASINO,
    CONVERT,
    HEROES,
    TOURNAMENT,
    CAMPAIGN,
    CHEST,
    COIN,
    LIFE,
    GEM,
    ONLINE_REWARD,
    FREE_REWARD,
    SPLIT,
    MERGE
  };
  enum class TypeMission {
    STORY_MODE_NORMAL,
    TOURNAMENT,
    VIDEOADS,
    CASINO,
    CHEST_EPIC,
    CHEST_COMMON,
    ONLINE_GIFT,
    UPGRADE_HERO,
    UNLOCK_HERO,
    CONVERT_CARD,
    REVIVE,
    LOGIN,
    ALL,
    STORY_MODE_HARD,
    SPLIT,
    MERGE
  };

  EView eView{};  // What the "go" button opens.
  TypeMission idMission{};
  std::string desciption;  // Localisation key; the text takes the target as {0}.
  int target = 0, reward = 0;
  CurrencyType reward_type = CurrencyType::ZENIE;

  TypeMission PrimaryKey() const { return idMission; }
  void Read(const Record& record, int row);
};

using TypeMission = ConfigDailyMissionRecord::TypeMission;

using ConfigBattleMap = ZQDataTable<ConfigBattleMapRecord>;
using ConfigFighter = ZQDataTable<ConfigFighterRecord>;
using ConfigGameMode = ZQDataTable<ConfigGameModeRecord>;
using ConfigDailyMission = ZQDataTable<ConfigDailyMissionRecord>;

}  // namespace ember
