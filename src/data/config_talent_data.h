// What each talent gives at each level, and what the next upgrade costs. A talent that is missing, locked or beyond its
// last level gives 0.
#pragma once

#include <string>
#include <vector>

#include "core/game_enums.h"

namespace ember {

class Record;

struct ConfigTalentDataNode {
  std::string name;
  ETalent talent{};
  std::vector<float> values;  // By level, from 0.

  float GetMax() const { return values.back(); }
  void Read(const Record& record);
};

struct ConfigTalentData {
  int upgradeCoinBase = 0;
  float upCoinRate = 0;
  std::vector<ConfigTalentDataNode> talentDatas;

  float GetTalentValue(ETalent talent, int level) const;
  float GetTalentValue(ETalent talent) const;  // At the player's level.
  float GetTalentMax(ETalent talent) const;
  int GetTalentMaxLevel(ETalent talent) const;
  bool IsTalentMaxLevel(ETalent talent) const;
  int UpgradeCoin() const;
  int MaxTalentsUpgrade() const;

  void Read(const Record& record);

 private:
  const ConfigTalentDataNode* Find(ETalent talent) const;
};

}  // namespace ember
