/*
 * Photographs the arena's menus with a prepared save, and then the reward after a won team fight.
 */
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "driver/fight_setup.h"
#include "gallery/gallery.h"

using namespace ember;

GALLERY(Arena) {
  game.SetPref("campaign.target.map", 3);
  game.BootToMenu();
  // Two maps are completed and the later ones are not, so the trio's page has both won and locked
  // ones to show.
  for (const int map : {0, 1}) DataManager::I().SetCompletedMap3vs3(map, 0);
  for (const int hero : {1, 2, 3, 5, 7, 9, 12}) HeroRecord(hero).setUnlocked();
  game.Tap("OnArena");
  game.SnapAfter(1.5f, "1-tournament");
  game.Tap("OnToggle(1)");
  game.SnapAfter(0.6f, "2-trio");
  game.Tap("OnChangeBoss3vs3(1)");
  game.SnapAfter(0.6f, "3-locked");
  // The first tap takes back the step to the locked map, the second goes on to a completed one.
  game.Tap("OnChangeBoss3vs3(0)");
  game.Tap("OnChangeBoss3vs3(0)");
  game.SnapAfter(0.6f, "4-won");
  game.Tap("OnNext3vs3");
  game.Tap("OnClickHeroCard(0)");
  game.SnapAfter(0.6f, "5-pick");
  game.Tap("OnClickHeroCard(2)");
  game.SnapAfter(0.6f, "6-team");
}

GALLERY(ArenaVictory) {
  StartFight(game, {.mode = GameMode::MODE_3VS3, .opponents = {15, 16, 17}, .chapter = 2});
  WinTeamFight(game);
  game.Until("OnNothank");
  game.SnapAfter(1, "1-offer");
  game.Tap("OnGetCoin");
  game.Until("OnHome");
  game.SnapAfter(3, "2-paid");
}
