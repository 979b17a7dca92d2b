// Hands a single reward over in the dialog that suits it, which credits it.
#pragma once

#include <string>

#include "shop/rewards/reward.h"

namespace ember {

class BaseDialog;

// A hero's fragments come on a card, all else in the reward dialog. `isX2` offers to double it by a video. Returns null
// when no dialog is open afterwards.
BaseDialog* ShowRewardDialog(const Reward& reward, const std::string& location, bool isX2);

}  // namespace ember
