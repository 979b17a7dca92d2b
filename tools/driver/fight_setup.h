// Starts any fight directly, without the menus that lead to it:
//
//   StartFight(game, {.heroes = {3}, .opponents = {12}, .heroLevel = 9});
#pragma once

#include <vector>

#include "core/game_enums.h"

namespace ember {

class Driver;

struct FightSetup {
  GameMode mode = GameMode::VERSUS;
  std::vector<int> heroes{0, 1, 2}, opponents{0, 1, 2};  // Only a team fight takes more than the first.
  int chapter = 0, level = 0;
  int heroLevel = 0;  // From 0; the ultra needs 9.
  int aiLevel = 0;
};

// Both boot a game that is not running yet, past the tutorial. The first returns once the fighters stand, behind the
// curtain; the second once the player has control.
void LoadFight(Driver& game, const FightSetup& setup = {});
void StartFight(Driver& game, const FightSetup& setup = {});

// Decide the running fight at once, by taking all of one fighter's health.
void WinFight();
void LoseFight();
void WinTeamFight(Driver& game);  // Knocks out one opponent after another, and runs until the popup is there.

// Makes a fight in the first chapter take place on another stage, from 2 to 6. Call it before the launch.
void UseStage(Driver& game, int stage);

}  // namespace ember
