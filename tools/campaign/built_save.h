// The late device of a player who has built every hero to the end, and the fights that it plays by touches.
#pragma once

#include "core/game_config.h"

namespace ember {
class Driver;
}

namespace ember::campaign {

constexpr int kEasy = 0, kHard = 1;
constexpr int kLastLevel = kLevelsPerChapter - 1;  // A chapter's lord, whom the late save has not beaten on hard.

// Stores, on a device whose game is not running, what the game itself would have stored for a player who has won every
// easy level and every hard level but each chapter's last, and has built every hero to the end: unlocked, at its last
// level and evolution, with every talent at its top. `fighter` is the hero picked to fight.
void StoreBuiltSave(Driver& game, int fighter);

// From the main menu, opens a campaign level by touches (difficulty 0 easy, 1 hard) and lets the reference player fight
// it, waiting for lives first. A revive is not taken. Returns to the main menu and returns whether the level was won.
bool PlayCampaignLevel(Driver& game, int dif, int chapter, int level);

}  // namespace ember::campaign
