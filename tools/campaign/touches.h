// What every player of the campaign tool does on its way to a control, to be rid of what an action leaves open, and
// while it waits for the device clock to bring lives or a new day.
#pragma once

#include <string_view>

namespace ember {
class Driver;
}

namespace ember::campaign {

constexpr float kVideoSeconds = 7;  // An advert, watched to its end.
constexpr float kSpinSeconds = 6;   // The wheel, and the talent roulette, turning.

// The game puts offers and guides in the way now and then: the player turns them down and goes on. Throws the
// driver's error when the control does not come after a few refusals.
void TapPastOffers(Driver& game, std::string_view button, int index = 0);

// Takes the doubling video of the reward dialogs that an action left open, and dismisses them and any refusal.
void CloseMessages(Driver& game);

// Opens a screen of the main menu. When it is still locked, dismisses the refusal, walks home and returns false.
bool Reach(Driver& game, std::string_view button, std::string_view screen);

// Lives come back with time: the player puts the phone away until there are `cost` lives. Returns whether it had to.
bool WaitForLives(Driver& game, int cost);

// A player who keeps losing comes back the next day, to that day's gifts, on the main menu.
void WaitForNextDay(Driver& game);

}  // namespace ember::campaign
