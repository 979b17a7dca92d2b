// The offer that the menu and the result popups open now and then.
#pragma once

#include <string_view>

namespace ember {

// Draws one of the packs that are still on sale, and opens its dialog.
void ShowSaleOffer();

// Counts one more result under the preference `counter`. With `allowed`, the result that takes the count above `spared`
// shows an offer and starts the count anew.
void CountTowardsSaleOffer(std::string_view counter, int spared, bool allowed);

}  // namespace ember
