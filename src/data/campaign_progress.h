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

// Whether a chapter's team fight is open: on hard once its easy one is won, on easy once the chapter's last level is
// won (at the campaign's present difficulty) or a later chapter is reached. The campaign's pointer stops at the last
// chapter, so that one's boss has to be asked for.
bool IsTeamChapterOpen(int map, int dif);

// Stores the win, and its new stars, that a victory popup was showing when the game ended.
void CheckWinCache();

}  // namespace ember
