#include "modes/results/popup_lose.h"

#include <memory>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "services/ads_manager.h"
#include "services/firebase_analytics_manager.h"
#include "ui/dialog_manager.h"
#include "ui/params/booster_params.h"

namespace ember {
namespace {

bool IsTeamFight() { return GameManager::I().gameMode == GameMode::MODE_3VS3; }

}  // namespace

void PopupLose::Show() {
  AdsManager::Instance().ShowIS("PopupLose");
  DefeatPopup::Show();
  if (IsTeamFight()) Analytics().winrate_3v3(PlayState::I().MapSelected, "lose");
}

void PopupLose::OnHome() {
  if (!IsTeamFight()) return DefeatPopup::OnHome();
  Leave(ViewIndex::ArenaView, std::make_shared<ArenaParams>(true));
}

void PopupLose::OnReplay() {
  // The tutorial's fight is no level that could be played again.
  if (PlayState::I().isTutorial) return OnHome();
  if (!IsTeamFight()) return DefeatPopup::OnReplay();
  const GameManager& game = GameManager::I();
  PlayClick();
  DialogManager::Show(
      DialogIndex::BoosterDialog3vs3,
      BoosterDialog3vs3Params{
          .eType = BoosterDialogParams::EType::REPLAY, .npc = game.npc, .npc2 = game.npc2, .npc3 = game.npc3});
}

}  // namespace ember
