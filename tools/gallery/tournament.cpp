/*
 * Takes a tournament from the draw through a defeat to the title, and pictures a won tournament
 * fight. In the first entry no round is fought: results go straight to DataManager, and
 * ShowBracket then switches to the bracket view again for the picture.
 */
#include "data/data_manager.h"
#include "driver/fight_setup.h"
#include "gallery/gallery.h"
#include "ui/view_manager.h"

namespace {

using namespace ember;

void ShowBracket(Gallery& game, std::string_view caption, float seconds = 1.2f) {
  ViewManager::SwitchView(ViewIndex::TournamentView);
  game.SnapAfter(seconds, caption);
}

}  // namespace

GALLERY(Tournament) {
  game.SetPref("campaign.target.level", 10);
  game.BootToMenu();
  game.Tap("OnStartTournament");
  game.SnapAfter(1.5f, "1-help");
  game.Tap("OnCloseHelp");
  game.SnapAfter(0.5f, "2-draw");
  DataManager& data = DataManager::I();
  data.OnWinTournament();
  data.OnWinTournament();
  ShowBracket(game, "3-semi-final");
  data.OnLoseTournament();
  ShowBracket(game, "4-out");
  // Starts over after the defeat; the loop then wins rounds until the data calls the tournament
  // over.
  game.Tap("OnRestart");
  while (!data.tournamentData.IsOver()) data.OnWinTournament();
  ShowBracket(game, "5-reward", 2.5f);
  game.Tap("OnNoThank");
  game.SnapAfter(3, "6-champion");
}

GALLERY(TournamentVictory) {
  StartFight(game, {.mode = GameMode::TOURNAMENT});
  DataManager::I().OnWinTournament();
  WinFight();
  game.Until("objNOThank");
  game.SnapAfter(1);
}
