/*
 * Freezes the fight and counts down an offer to revive, which ends in one of two ways: Revive puts
 * the player back into the battle, GiveUp ends it as lost. The flag isPause guards the countdown
 * and the buttons, so that an offer that is on hold or over cannot be answered again. Both endings
 * deactivate the popup first, and OnDeactivate then lets time run again.
 */
#include "modes/results/popup_revive.h"

#include <cmath>

#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"

namespace ember {
namespace {

constexpr char kLocation[] = "PopupRevive";
constexpr float kOfferSeconds = 10, kSecondsBeforeDecline = 3;

}  // namespace

void PopupRevive::Bind(Binder& fields) {
  fields.Child("imgProgress", imgProgress);
  fields.Child("txtDesc", txtDesc);
  fields.Child("txtSeconds", txtSeconds);
  fields.Child("txtRevivals", txtRevivals);
  fields.Child("btnNoThank", btnNoThank);
  fields.Child("btnFreeRevival", btnFreeRevival);
  fields.Handler("OnRevive", [this] { OnRevive(); });
  fields.Handler("OnFreeRevival", [this] { OnFreeRevival(); });
  fields.Handler("OnNoThank", [this] { OnNoThank(); });
}

void PopupRevive::OnShow() {
  // With the scale at 0 scaled time stands still, which is why OnFrame counts in unscaled time.
  Time::SetScale(0);
  SetActive(true);
  isPause = false;
  timer = kOfferSeconds;
  shownFor = 0;
  InGameManager::I().isFighting = false;

  const float percent = InGameManager::ReviveShare() * 100;
  const int revivals = DataManager::I().saveData.freeRevival;
  txtDesc->SetText(Localized("Other.ReviveWith", Format("{0:0.##}%", percent)));
  txtRevivals->SetText(fmt::format("x{}", revivals));
  btnFreeRevival->grey = revivals <= 0;
  DrawCountdown();
}

void PopupRevive::OnFrame() {
  // Counted before the pause check, so time spent in a video also brings the decline button
  // closer; it appears with the next DrawCountdown.
  shownFor += Time::UnscaledDelta();
  if (isPause) return;
  timer -= Time::UnscaledDelta();
  timer > 0 ? DrawCountdown() : GiveUp();
}

void PopupRevive::DrawCountdown() {
  imgProgress->fill = timer / kOfferSeconds;
  // Rounded up, so the text never shows 0 while the offer stands: with 9.2 seconds left it reads
  // 10 and the bar is filled to 0.92.
  txtSeconds->SetText(static_cast<int>(std::ceil(timer)));
  btnNoThank->SetActive(shownFor >= kSecondsBeforeDecline);
}

void PopupRevive::OnDeactivate() {
  isPause = true;
  Time::SetScale(1);
}

void PopupRevive::OnRevive() {
  if (isPause) return;
  // Set before the video starts, so the countdown holds and a second tap does nothing.
  isPause = true;
  PlayClick();
  video.Show(kLocation, [this](bool watched) {
    // A video that was not watched to its end resumes the countdown where it stopped.
    isPause = false;
    if (watched) Revive();
  });
}

void PopupRevive::OnFreeRevival() {
  PlayClick();
  // The stock is checked here as well, because grey is only set when the popup opens and the
  // handler still runs at 0.
  if (isPause || DataManager::I().saveData.freeRevival <= 0) return;
  DataManager::I().SpendFreeRevival(kLocation);
  Revive();
}

void PopupRevive::OnNoThank() {
  if (isPause) return;
  PlayClick();
  GiveUp();
}

void PopupRevive::Revive() {
  // Deactivating first restores the time scale before the fight goes on.
  SetActive(false);
  DataManager::I().UpdateDailyMission(TypeMission::REVIVE);
  InGameManager::I().Reborn();
}

void PopupRevive::GiveUp() {
  SetActive(false);
  InGameManager::I().BattleEnd(false);
  InGameGUI::I().ActEndFight(false);
}

}  // namespace ember
