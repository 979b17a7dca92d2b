#include "campaign/touches.h"

#include <algorithm>
#include <iterator>

#include "driver/driver.h"

namespace ember {

void TapPastOffers(Driver& game, std::string_view button, int index) {
  static constexpr std::string_view kRefusals[] = {"OnNoThank", "OnNothank", "objNOThank", "btnClose",
                                                   "OnClose",   "OnBack",    "Shade"};
  constexpr int kMostRefusals = 5;
  for (int refused = 0;; ++refused) {
    try {
      game.Tap(button, index);
      return;
    } catch (const DriverError&) {
      const auto* refusal = std::find_if(std::begin(kRefusals), std::end(kRefusals), Driver::CanTap);
      if (refused == kMostRefusals || refusal == std::end(kRefusals)) throw;
      game.Tap(*refusal);
      game.Wait(0.5f);
    }
  }
}

}  // namespace ember
