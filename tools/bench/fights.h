// The fights and the menu walk that the figures are taken over.
#pragma once

#include <functional>

namespace ember {
class Driver;
}

namespace ember::bench {

constexpr int kStages = 6;

// Boots a game that is not running yet into a fight on a stage from 1 to kStages, and returns once the player has
// control. Every second one is a team fight, and all have their ultra.
void StartOnStage(Driver& game, int stage);
// Plays the running fight with the reference player until it is decided, then waits for the popup that follows.
void PlayOut(Driver& game);
// From the main menu, taps into each of its screens and dialogs in turn and walks home again. `arrived` runs on each
// screen, for the figures that are taken there.
void WalkTheMenus(Driver& game, const std::function<void()>& arrived = {});

}  // namespace ember::bench
