// The player's talents, and the upgrades that were earned and bought.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_enums.h"

namespace ember {

struct TalentDataNode {
  ETalent talent{};
  int level = -1;  // -1 is locked.
};

struct TalentData {
  TalentData();  // Every talent locked.

  int upgradeCount = 0;                 // Bought.
  int upgradeSlot = 0;                  // Earned.
  std::vector<TalentDataNode> talents;  // In the order of ETalent.
};

std::string ToJson(const TalentData& data);
TalentData ParseTalentData(std::string_view text);  // Throws a ContentError for what is no talent record.

}  // namespace ember
