// What a won campaign level does to the stored progress.
#pragma once

namespace ember {

struct CampaignLevel {
  int level = 0, map = 0;
};

// The last level of the last chapter is followed by itself.
CampaignLevel LevelAfter(CampaignLevel won);

// Marks the level completed, unlocks the next and moves that difficulty's pointers up to it. They never go down.
void StoreCampaignWin(int level, int dif, int map);

// Stores the win, and its new stars, that a victory popup was showing when the game ended.
void CheckWinCache();

}  // namespace ember
