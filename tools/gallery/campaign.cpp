/*
 * Photographs the campaign's screens at different points of progress. Some pictures tap their way
 * through the menus as a player would; others write the selection into the managers and open the
 * view or dialog directly. Progress is stored only after BootToMenu, since it goes through the
 * running game's managers.
 */
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/campaign_progress.h"
#include "data/data_manager.h"
#include "gallery/gallery.h"
#include "ui/dialog_manager.h"
#include "ui/view_manager.h"

namespace {

using namespace ember;

void WinLevels(int map, int count) {
  DataManager::I().OnUnlockedLevel(0, 0, map);
  for (int level = 0; level < count; ++level) {
    StoreCampaignWin(level, 0, map);
    // Varies the stars from level to level. With three stars a level, level 0 gets stars 0 to 2,
    // level 1 only star 0, level 2 stars 0 and 1.
    for (int star = 0; star <= (level + 2) % kStarsPerLevel; ++star) DataManager::I().SetStarLevel(level, 0, map, star);
  }
}

void TapAndSnap(Gallery& game, std::string_view control, std::string_view caption, float seconds = 1.5f) {
  game.Tap(control);
  game.Wait(seconds);
  game.Snap(caption);
}

}  // namespace

GALLERY(CampaignFirstFight) {
  for (const char* guide : {"SelectMapView", "tutorial_campaign", "BoosterDialog"}) game.SetPref(guide, 1);
  game.BootToMenu();
  TapAndSnap(game, "OnStartGame", "chapters", 2);
  TapAndSnap(game, "SelectMap(0)", "map");
  TapAndSnap(game, "OnSelectLevel(0)", "boosters");
  TapAndSnap(game, "OnNext", "versus");
}

GALLERY(CampaignBoss) {
  game.BootToMenu();
  WinLevels(0, kLevelsPerChapter);
  WinLevels(1, kLevelsPerChapter);
  // Nine wins cover levels 0 to 8, which leaves level 9, tapped below, as the next to play.
  WinLevels(2, 9);
  DataManager::I().AddDiamond(100, DataManager::kCheat);
  TapAndSnap(game, "OnStartGame", "chapters");
  game.Tap("SelectMap(2)");
  game.Tap("OnSelectLevel(9)");
  TapAndSnap(game, "AdsBoost(1)", "buy");
  TapAndSnap(game, "OnGem", "boosters");
  TapAndSnap(game, "OnNext", "versus", 2);
}

GALLERY(CampaignMaps) {
  game.BootToMenu();
  DataManager::I().StarReward = 8;
  for (int map = 0; map < kChapterCount; ++map) {
    // Map 0 gets three wins, and each later map one more.
    WinLevels(map, 3 + map);
    // The selection is set before the switch, so that the view opens on it.
    PlayState::I().MapSelected = map;
    PlayState::I().LevelSelected = 1;
    ViewManager::SwitchView(ViewIndex::SelectLevelView);
    game.Wait(1.5f);
    game.Snap(std::to_string(map));
  }
}

GALLERY(CampaignOtherModes) {
  game.BootToMenu();
  GameManager& manager = GameManager::I();
  manager.gameMode = GameMode::TOURNAMENT;
  DialogManager::Show(DialogIndex::BoosterDialog);
  game.Wait(1);
  game.Snap("tournament");
  // Closes the tournament's dialog before the other mode is set up.
  game.Back();

  manager.gameMode = GameMode::MODE_3VS3;
  // No picker is visited, so both teams are filled in by hand before OnPlay.
  manager.player2 = 3;
  manager.player3 = 7;
  manager.npc = 23;
  manager.npc2 = 18;
  manager.npc3 = 19;
  PlayState::I().LevelSelected = kLevelsPerChapter - 1;
  manager.OnPlay();
  game.Wait(2);
  game.Snap("teams");
}
