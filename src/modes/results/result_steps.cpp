/*
 * Holds the steps shared by the result popups: OpenResult ends the fight's activity, the replay
 * functions open a booster dialog, and LeaveResult returns to the main scene. They keep no state
 * and take the popup as a parameter.
 */
#include "modes/results/result_steps.h"

#include <utility>

#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "ui/dialog_manager.h"
#include "ui/params/booster_params.h"

namespace ember {

void OpenResult(const Component& popup, MenuSoundIndex jingle) {
  popup.SetActive(true);
  AudioManager::I().StopMusic();
  PlaySound(jingle);
  InGameManager::I().isFighting = false;
}

void OfferReplay(const Component& popup, int level, int map) {
  PlayClick();
  // The dialog receives the popup's node as objDestroy, along with the level to repeat; the popup
  // itself stays active here.
  DialogManager::Show(DialogIndex::BoosterDialog, BoosterDialogParams{.eType = BoosterDialogParams::EType::REPLAY,
                                                                      .objDestroy = &popup.GetNode(),
                                                                      .PrevLevel = level,
                                                                      .PrevMap = map});
}

void OfferTeamReplay() {
  const GameManager& game = GameManager::I();
  PlayClick();
  DialogManager::Show(
      DialogIndex::BoosterDialog3vs3,
      BoosterDialog3vs3Params{
          .eType = BoosterDialogParams::EType::REPLAY, .npc = game.npc, .npc2 = game.npc2, .npc3 = game.npc3});
}

void LeaveResult(const Component& popup, ViewIndex view, std::shared_ptr<const ViewParams> params) {
  GameManager::I().ClearToMenu(view, std::move(params));
  InGameManager::I().ChangeScene();
  // Hiding comes last. It triggers the popup's OnDeactivate, which for PopupWin stores the
  // completed level, so this line must not be dropped as mere cosmetics.
  popup.SetActive(false);
}

}  // namespace ember
