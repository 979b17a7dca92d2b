/*
 * Stops time and tells the battle to pause on entry, and undoes both on resume; leaving instead
 * names the view to return to, abandons the fight and changes the scene.
 */
#include "battle/pause_view.h"

#include <memory>

#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/data_manager.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "services/ads_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

void LetTimeRun() {
  Time::SetScale(1);
  AdsManager::Instance().ShowIS("PauseView");
}

}  // namespace

void PauseView::Bind(Binder& fields) {
  View::Bind(fields);
  fields.Handler("OnResume", [this] { OnResume(); });
  fields.Handler("OnHelp", [] { ViewManager::SwitchView(ViewIndex::HelpView); });
  fields.Handler("OnExit", [this] { OnExit(); });
}

void PauseView::PreWalkIn() {
  InGameManager::I().OnPause();
  Time::SetScale(0);
}

void PauseView::OnResume() {
  LetTimeRun();
  InGameManager::I().OnResume();
  ViewManager::BackEmptyWithView(ViewIndex::EmptyView);
}

void PauseView::OnExit() {
  GameManager& game = GameManager::I();
  // Asked before the modes, because the tutorial runs as VERSUS and would otherwise take that
  // branch.
  if (PlayState::I().isTutorial) {
    game.ClearToMenu(ViewIndex::MenuView);
  } else if (game.gameMode == GameMode::MODE_3VS3) {
    game.ClearToMenu(ViewIndex::ArenaView);
  } else if (game.gameMode == GameMode::TOURNAMENT) {
    // Leaving a tournament fight counts as losing it.
    DataManager::I().OnLoseTournament();
    game.ClearToMenu(ViewIndex::TournamentView, std::make_shared<TournamentViewParams>(false));
  } else if (game.gameMode == GameMode::VERSUS) {
    game.ClearToMenu();
  } else {
    // The older modes: back to their own picker, rather than a running fight under the pause view.
    game.ClearToMenu(ViewIndex::SelectModeView);
  }
  InGameManager::I().Abandon();
  // The time scale is not tied to this view: left at 0, it would hold the next scene still too.
  LetTimeRun();
  // The scene changes in the callback of the view switch, not right after the call.
  ViewManager::BackEmptyWithView(ViewIndex::EmptyView, {}, [] { InGameManager::I().ChangeScene(); });
}

}  // namespace ember
