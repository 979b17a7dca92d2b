// What unlocking and levelling a hero costs. The table gives the currencies and the level requirements; most amounts
// follow from the hero's rank and level, so read them through the operations.
#pragma once

#include <vector>

#include "core/game_enums.h"
#include "data/zq_data_table.h"

namespace ember {

class Record;

struct Cost {
  int LevelRequire = 0;
  int value = 0;
  CurrencyType currencyType = CurrencyType::ZENIE;

  void Read(const Record& record);
};

struct CostUpgrade {
  std::vector<Cost> cost;

  int LevelRequire() const { return cost.at(0).LevelRequire; }
  Cost GetCoin() const { return cost.at(0); }
};

struct ConfigUpgradeHeroRecord {
  int LevelRankUp = 10;
  std::vector<CostUpgrade> upgradeCosts;          // By hero level.
  std::vector<Cost> gem_unlock, fragment_unlock;  // By hero.

  CostUpgrade GetCostUpgrade(int hero) const;
  Cost GetGemUnlock(int hero) const;
  Cost GetFragmentUnlock(int hero) const;
  int GetFragmentUpgrade(int hero) const;
  int GetTrueLevel(int hero) const;

  void Read(const Record& record);
};

using ConfigUpgradeHero = ZQDataTable<ConfigUpgradeHeroRecord>;

}  // namespace ember
