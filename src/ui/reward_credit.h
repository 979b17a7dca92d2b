// One line of a reward, as the pack dialog lists it, and crediting it at once through the wallet.
#pragma once

#include <optional>
#include <string_view>

#include "core/game_enums.h"
#include "ui/params/pack_params.h"

namespace ember {

using RewardKind = BuyPackDialogParams::TypeItem;  // HERO is a hero's fragments.
using Reward = BuyPackDialogParams::PackData;

// The currency that holds it; none for the removal of adverts, free revivals and lives.
std::optional<CurrencyType> CurrencyOf(RewardKind kind);

// `location` is the source tag of the wallet change; lives have none. Throws std::out_of_range for a kind that does
// not exist, which only a damaged record can hold.
void Credit(const Reward& reward, std::string_view location);

}  // namespace ember
