// What the hero screen sells. Each either takes the whole price and stores what it bought, or changes nothing, tells
// the player what is missing and returns false.
#pragma once

#include <string>

#include "core/game_enums.h"
#include "engine/base/ref.h"

namespace ember {

// With GEM, TICKET_SPIN or FRAGMENT; any other currency costs nothing.
bool BuyHero(int hero, CurrencyType currency);

// At the last level of a rank it offers `evolve` instead.
bool BuyLevel(int hero, Action evolve);

// "2.1" for the first level of the second chapter.
std::string ChapterLevelLabel(int totalLevel);

}  // namespace ember
