// The wording that the hero screens share.
#pragma once

#include <string>
#include <string_view>

#include "core/game_enums.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace ember {

std::string_view RankName(ERank rank);

// A stat in blue, and after it in green what it is about to gain; `gain` may be empty.
std::string StatText(int value, std::string_view gain);

// "Level 4/10" in the rank's colour, and the rank's badge. `level` counts from 0.
void ShowLevelAndRank(Text& text, Image& badge, int level, int cap, ERank rank);

// White if the player can pay it, else red.
void ShowPrice(Text& text, int price, int balance);

void ShowFragmentShortfall(int held, int needed);

}  // namespace ember
