// What a won campaign level does to the stored progress.
#pragma once

#include "data/win_cache.h"

namespace ember {

struct CampaignLevel {
  int level = 0, map = 0;
};

// The last level of the last chapter is followed by itself.
CampaignLevel LevelAfter(CampaignLevel won);

// Unlocks the level, and moves that difficulty's pointers up to it. They never go down.
void ReachLevel(CampaignLevel reached, int dif);

// Marks the level completed, and stores those of its stars that are new, adding them to the star bar.
void CompleteLevel(const WinCache& win);

// Completes the level, without stars, and reaches the next.
void StoreCampaignWin(int level, int dif, int map);

// Stores the win, and its new stars, that a victory popup was showing when the game ended.
void CheckWinCache();

}  // namespace ember
