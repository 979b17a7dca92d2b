// How a talent is put into words and figures.
#pragma once

#include <string>

#include "core/game_enums.h"

namespace ember {

std::string TalentTitle(ETalent talent);
std::string TalentDescription(ETalent talent);
// What the player gets at `level`, base value included, with its unit. Level -1 is without the talent.
std::string TalentFigure(ETalent talent, int level);
std::string TalentTip(ETalent talent);  // At the player's level.

}  // namespace ember
