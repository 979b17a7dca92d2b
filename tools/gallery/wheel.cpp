/*
 * Follows the lucky wheel through a spin, an unlock and a spin after it. Tickets and diamonds are
 * granted first, and the BuyZeniDialog that follows each spin is closed with Back.
 */
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "gallery/gallery.h"

namespace ember {

GALLERY(LuckyWheel) {
  game.BootToMenu();
  DataManager& data = DataManager::I();
  data.AddTicketSpin(6, "cheat");
  data.AddDiamond(500, "cheat");
  game.Tap("OnCasino");
  game.SnapAfter(1.5f, "idle");
  game.Tap("AdsSpin");
  game.Until("videoNotReaddy");
  game.SnapAfter(5.7f, "stopped");
  game.Until("BuyZeniDialog");
  game.Back();
  data.AddTicketSpin(4, "cheat");
  game.SnapAfter(3, "unlock");
  game.Tap("UnlockMinato");
  game.Wait(3);
  game.Back();
  game.Tap("FreeSpin2");
  game.Until("BuyZeniDialog");
  game.Back();
  game.SnapAfter(3, "alone");
}

}  // namespace ember
