/*
 * Pictures the menu as first booted, its locked tournament, and the menu with saved progress.
 */
#include "gallery/gallery.h"

GALLERY(Menu) {
  game.BootToMenu();
  game.Wait(2.5f);
  game.Snap();
  game.Tap("OnStartTournament");
  game.Wait(1);
  game.Snap("locked");
}

GALLERY(MenuVeteran) {
  game.SetPref("campaign.target.map", 3);
  game.SetPref("hero0..rankuped", 2);
  game.BootToMenu();
  game.Wait(2.5f);
  game.Snap();
}
