/*
 * Pictures the talents, their guided first use, and the conversion of cards and stones.
 * Preferences are stored before the boot, while grants through DataManager come after it and
 * before the screen is opened.
 */
#include "data/data_manager.h"
#include "gallery/gallery.h"

namespace ember {

GALLERY(Talents) {
  game.SetPref("campaign.target.level", 8);
  game.BootToMenu();
  DataManager& data = DataManager::I();
  data.AddZeni(9000, "cheat");
  // Nine slots are added before the six upgrades, in which talents 0 and 8 come up twice and so
  // rise further than the others.
  for (int slot = 0; slot < 9; ++slot) data.AddSlotTalentUpgrade();
  for (const int talent : {0, 0, 2, 5, 8, 8}) data.UpgradeTalent(static_cast<ETalent>(talent));
  game.Tap("OnTalent");
  game.Wait(1);
  game.Snap("idle");
  game.Tap("OnUpgrade");
  game.Until("objTalentUpgrade");
  game.Wait(0.7f);
  game.Snap("result");
  game.Wait(1);
  game.Tap("talentNodes", 1);
  game.Wait(0.5f);
  game.Snap("tip");
}

// A first slot and no upgrade yet: the menu sends the player to the guided, free roulette.
GALLERY(TalentsGuide) {
  game.SetPref("campaign.target.level", 8);
  game.SetPref("vessane.talen.data", "{\"upgradeSlot\": 1}");
  game.BootToMenu();
  game.Tap("OnTalent");
  game.Wait(1);
  game.Snap();
}

GALLERY(Conversion) {
  game.BootToMenu();
  DataManager::I().EarnStone(1, 3, "cheat");
  game.Tap("OnConvert");
  // The taps of the guide, in its order, each after a second for the screen to settle.
  for (const char* control : {"OnSelectCard(0)", "cardConvert2", "OnSelectCard(1)"}) {
    game.Wait(1);
    game.Tap(control);
  }
  game.Wait(1);
  game.Snap("guide");
  game.Back();
  game.Wait(1);
  game.Snap("fragments");
  game.Tap("GoToPanel(1)");
  game.Tap("OnSelectStone(1)");
  game.Wait(0.4f);
  game.Snap("merge");
  game.Tap("GoToPanel(2)");
  game.Wait(0.4f);
  game.Snap("split");
}

}  // namespace ember
