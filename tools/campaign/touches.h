// What every player of the campaign tool does on its way to a control.
#pragma once

#include <string_view>

namespace ember {

class Driver;

// The game puts offers and guides in the way now and then: the player turns them down and goes on. Throws the
// driver's error when the control does not come after a few refusals.
void TapPastOffers(Driver& game, std::string_view button, int index = 0);

}  // namespace ember
