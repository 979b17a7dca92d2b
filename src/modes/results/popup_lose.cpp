/*
 * Adapts the shared defeat popup to the game mode: after a team fight, home leads to the arena and
 * replay to the team dialog, while other fights keep the inherited behaviour.
 */
#include "modes/results/popup_lose.h"

#include <memory>

#include "core/game_manager.h"
#include "core/play_state.h"
#include "modes/results/result_steps.h"
#include "services/ads_manager.h"
#include "services/firebase_analytics_manager.h"

namespace ember {
namespace {

bool IsTeamFight() { return GameManager::I().gameMode == GameMode::MODE_3VS3; }

}  // namespace

void PopupLose::Show() {
  AdsManager::Instance().ShowIS("PopupLose");
  DefeatPopup::Show();
  // Comes on top of the winrate event that DefeatPopup::Show has already sent.
  if (IsTeamFight()) Analytics().winrate_3v3(PlayState::I().MapSelected, "lose");
}

void PopupLose::OnHome() {
  if (!IsTeamFight()) return DefeatPopup::OnHome();
  Leave(ViewIndex::ArenaView, std::make_shared<ArenaParams>(true));
}

void PopupLose::OnReplay() {
  // The tutorial's fight is no level that could be played again.
  if (PlayState::I().isTutorial) return OnHome();
  IsTeamFight() ? OfferTeamReplay() : DefeatPopup::OnReplay();
}

}  // namespace ember
