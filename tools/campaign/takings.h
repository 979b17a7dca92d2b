// What the day gives a player who buys nothing, taken from the main menu and back to it: the free gifts of the gift
// calendar, the chests that keys, timers and videos open, the lucky wheel's free and video turns, the missions that are
// done, and the store's coins.
#pragma once

namespace ember {
class Driver;
}

namespace ember::campaign {

// `growing` is the hero that the coins go to: when its next level costs more coins than there are, the player takes
// the largest pack of coins that its gems pay for.
void TakeWhatTheDayGives(Driver& game, int growing);

}  // namespace ember::campaign
