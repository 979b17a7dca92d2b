// The hero screen, the evolve dialog, the result of an evolution or unlock, and the rank gallery.
#include "gallery/gallery.h"

#include "data/data_manager.h"
#include "ui/dialog_manager.h"
#include "ui/params/hero_params.h"
#include "ui/view_manager.h"

using namespace ember;

namespace {

// Leaves the game on the shop view with currency and fragments added. It boots the game, so
// callers set their preferences first.
void OpenHeroes(Driver& game) {
  game.BootToBareMenu();
  DataManager& data = DataManager::I();
  data.AddZeni(25'000, DataManager::kCheat);
  data.AddDiamond(2'400, DataManager::kCheat);
  data.AddFragment(0, 16, DataManager::kCheat);
  data.AddFragment(2, 12, DataManager::kCheat);
  ViewManager::SwitchView(ViewIndex::ShopView);
  game.Wait(1.5f);
}

}  // namespace

GALLERY(RosterScreen) {
  game.SetPref("hero0.level", 6);
  game.SetPref("hero3.unlock", 1);
  game.SetPref("hero3.level", 49);
  game.SetPref("hero3..rankuped", 4);
  OpenHeroes(game);
  const auto snap = [&](std::string_view control, float seconds, std::string_view caption) {
    game.Tap(control);
    game.Wait(seconds);
    game.Snap(caption);
  };
  // Several controls answer to Jump, and the index picks the one for the hero.
  const auto show = [&](int hero, std::string_view caption) {
    game.Tap("Jump", hero);
    game.Wait(1);
    game.Snap(caption);
  };
  game.Snap("guide");
  snap("OnUpgradeHero", 0.3f, "level-up");
  // The picture is taken 0.3 seconds after the tap, so the effect gets time to end before the next
  // control is tapped.
  game.Wait(2);
  snap("OnBtnFeature", 0.3f, "feature");
  game.Wait(2);
  show(1, "daily-gift");
  show(2, "locked");
  // Unlocks the hero shown just before, so it has to come after the picture of the locked state.
  snap("OnUnlockByGems", 1.2f, "unlocking");
  show(3, "mastered");
  show(7, "tickets");
  snap("OnShowInfoRank", 0.6f, "ranks");
  snap("OnNext", 0.6f, "next-rank");
}

GALLERY(RosterEvolution) {
  game.SetPref("ShopView", 2);
  game.SetPref("hero0.level", 9);
  game.SetPref("hero0.D", 2);
  OpenHeroes(game);
  game.Snap("screen");
  game.Tap("OnRankup");
  game.Wait(0.6f);
  game.Snap("offer");
  game.Tap("btnPay");
  // The waits add up: the pictures are about 0.7, 1.4 and 2.1 seconds after the payment.
  for (const char* moment : {"gathering", "flash", "result"}) {
    game.Wait(0.7f);
    game.Snap(moment);
  }
  game.Tap("OnBack");
  // Shown directly with its ID, without an unlock in the game.
  DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = 7});
  game.Wait(3);
  game.Snap("unlocked");
}
