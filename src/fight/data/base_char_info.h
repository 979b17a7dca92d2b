// One member of a fighter's team. The HP and KI of a member who is off the field wait here.
#pragma once

#include <vector>

#include "fight/data/character_info.h"

namespace ember {

struct BaseCharInfo {
  // Both take the boosters and the tutorial into account as they stand now.
  static BaseCharInfo Hero(int hero, std::vector<CharacterInfo> powerLevels);
  static BaseCharInfo Opponent(int row, std::vector<CharacterInfo> powerLevels);

  int charId = 0;  // A hero's index, or an opponent's row.
  bool isHero = false;
  int level = 0;
  int rankUp = 0;
  std::vector<CharacterInfo> levelPowerInfo;  // The member's own copy. The battle gives each member one power level.
  int maxHP = 0, hp = 0;
  float maxKI = 0, ki = 0;

  float HpFraction() const { return static_cast<float>(hp) / static_cast<float>(maxHP); }
};

}  // namespace ember
