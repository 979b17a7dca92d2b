/*
 * Gets the campaign player past dialogs and through waits. The dialog functions look through fixed
 * lists of buttons and tap the first that can be tapped, so the order of a list is the order of
 * preference. Reach builds on the other two: it taps past offers to open a screen, and clears the
 * messages if the screen did not come. The waits move the device clock instead of playing on.
 */
#include "campaign/touches.h"

#include <algorithm>
#include <iterator>

#include "driver/driver.h"
#include "engine/resources/preferences.h"

namespace ember::campaign {
namespace {

constexpr double kLifeRefill = 180;  // Seconds of the device clock for one life.
constexpr double kDay = 24 * 3600 + 1;
// The doubling button stands first, so that a reward is doubled when that is offered and not just
// claimed.
constexpr const char* kDismissals[] = {"OnX2Rward", "OnClaim", "OnOK", "btnExit"};
constexpr const char* kMessages[] = {"PopupUnlock", "MessageDialog", "MessageWithOptionDialog",
                                     "MessageShopViewDialog"};

}  // namespace

// Each failed tap turns down one offer and tries again. After five refusals, or when no refusal
// button can be tapped, the driver's error goes on to the caller.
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

// Looks again every half second, for at most 40 steps, because closing one dialog can uncover
// another. While only BuyZeniDialog is shown it taps nothing and waits for it to go.
void CloseMessages(Driver& game) {
  for (int step = 0; step < 40; ++step) {
    game.Wait(0.5f);
    const auto* button = std::find_if(std::begin(kDismissals), std::end(kDismissals), Driver::CanTap);
    if (button != std::end(kDismissals)) {
      game.Tap(*button);
      if (std::string_view(*button) == "OnX2Rward") game.Wait(kVideoSeconds);
    } else if (std::any_of(std::begin(kMessages), std::end(kMessages),
                           [&game](std::string_view dialog) { return game.IsShown(dialog); })) {
      game.Back();
    } else if (!game.IsShown("BuyZeniDialog")) {
      return;
    }
  }
}

bool Reach(Driver& game, std::string_view button, std::string_view screen) {
  TapPastOffers(game, button);
  game.Wait(1);
  if (game.IsShown(screen)) return true;
  CloseMessages(game);
  game.Home();
  return false;
}

bool WaitForLives(Driver& game, int cost) {
  const int lives = Prefs().GetInt("life", 0);
  if (lives >= cost) return false;
  // With 2 lives and a cost of 5, the clock moves 180 * 3 + 1 = 541 seconds.
  game.Clock(kLifeRefill * (cost - lives) + 1);
  return true;
}

void WaitForNextDay(Driver& game) {
  game.Clock(kDay);
  game.Home();
  CloseMessages(game);
}

}  // namespace ember::campaign
