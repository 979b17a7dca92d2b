// What a fight is called on the screens that lead into it.
#pragma once

#include <string>

#include "data/campaign_progress.h"

namespace ember {

std::string LevelTitle(CampaignLevel at);  // "Level 3-5"
std::string RoundTitle();                  // The tournament's current round, in capitals.

}  // namespace ember
