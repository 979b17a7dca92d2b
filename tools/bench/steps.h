// The longest single step of the game, drawing aside, in seconds.
#pragma once

namespace ember::bench {

struct LongestSteps {
  double fight = 0, menu = 0;
};

// Over the fights on every stage, each with the computer's first ultra and the result popup after it, a fight in which
// the player's first ultra and the pause view come, and the first opening of each screen of the menu.
LongestSteps LongestStepSeconds();

}  // namespace ember::bench
