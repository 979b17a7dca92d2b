// An amount of anything that the player can be given (ui/reward_credit.h): how it is pictured and named, and how it
// comes to the player.
#pragma once

#include <string>
#include <string_view>

#include "core/game_enums.h"
#include "engine/base/math.h"
#include "ui/params/reward_params.h"
#include "ui/reward_credit.h"

namespace ember {

Reward RewardOf(const CardData& card);
// Throws std::invalid_argument for a currency that nobody can hold.
Reward RewardOf(CurrencyType currency, int value, int id = 0);
bool CanBeHeld(CurrencyType currency);

std::string NameOf(const Reward& reward);     // In the current language.
std::string PictureOf(const Reward& reward);  // A sprite's name, as is the next.
const std::string& CardBackgroundOf(const Reward& reward);
Color GlowOf(const Reward& reward);
int RankOf(const Reward& reward);  // Of a hero or a stone; -1 for everything else.

// Coins, gems and tickets fly from `from` to their counters and are credited as they land; the rest at once.
void CreditFlying(const Reward& reward, const std::string& location, Vec2 from);

}  // namespace ember
