/*
 * Turns the answer into the stored counter that PopupWin::End compares with kMostRatingRequests: a
 * yes lifts it straight to that limit, a no raises it by one.
 */
#include "modes/results/rating_dialog.h"

#include "core/audio_manager.h"
#include "core/game_config.h"
#include "core/links.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "services/firebase_remote.h"
#include "ui/messages.h"

namespace ember {

void RatingDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Handler("OnYes", [this] { OnYes(); });
  fields.Handler("OnNo", [this] { OnNo(); });
}

void RatingDialog::OnYes() {
  PlaySound(MenuSoundIndex::CHOOSE);
  Close();
  DataManager::I().saveData.ratingCounter = kMostRatingRequests;
  // Saved before the store page opens, since the player leaves the game there and may not return.
  DataManager::I().SaveGameData();
  OpenStorePage(Remote().app_id_android());
}

void RatingDialog::OnNo() {
  ++DataManager::I().saveData.ratingCounter;
  Answer([] { ShowMessage("Thanks you!"); });
}

}  // namespace ember
