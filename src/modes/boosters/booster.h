// The three boosters, each bought for one fight.
#pragma once

#include <string>

#include "ui/params/booster_params.h"

namespace ember {

inline constexpr int kBoosterCount = 3;

bool& BoosterFlag(BoosterType type);  // Set while it is bought.
int BoosterPrice();                   // Gems.

std::string BoosterPercent(BoosterType type);  // What DMG or HP adds, talents included: "20%".
std::string BoosterEffect(BoosterType type);   // "+20% DMG"

}  // namespace ember
