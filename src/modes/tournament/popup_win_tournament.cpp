/*
 * Pays the coins of the round just won as soon as it is shown, and the same sum again after a
 * watched video. Show resets all three buttons, since an earlier win may have left them changed,
 * and starts the wait that reveals the refusal button. OnNext leads back to the tournament's view.
 */
#include "modes/tournament/popup_win_tournament.h"

#include <algorithm>
#include <memory>

#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "modes/results/result_steps.h"
#include "modes/tournament/prize_ladder.h"
#include "shop/rewards/reward.h"

namespace ember {
namespace {

constexpr float kBeforeNoThanks = 2;

}  // namespace

void PopupWinTournament::Bind(Binder& fields) {
  fields.Child("txtCoinReward", txtCoinReward);
  fields.Child("imgCoin", imgCoin);
  fields.Child("btnX2", objX2);
  fields.Child("objNOThank", objNOThank);
  fields.Child("objNext", objNext);
  fields.Handler("OnX2", [this] { OnX2(); });
  fields.Handler("OnNext", [this] { OnNext(); });
}

void PopupWinTournament::Show() {
  OpenResult(*this, MenuSoundIndex::POPUP_WIN);
  objX2->SetActive(true);
  objNOThank->SetActive(false);
  objNext->SetActive(false);

  // The bracket has moved on already.
  const int roundWon = std::clamp(DataManager::I().tournamentData.roundCurrent - 1, 0, TournamentData::kRounds - 1);
  // After the first win roundCurrent is 1, so this reads rewards[0], 1000 coins. The clamp keeps
  // the index inside the table for values that name no round.
  coinReward = PrizeLadder::rewards[roundWon];
  txtCoinReward->SetText(coinReward);
  Pay();
  Start(ShowNoThank());
}

Routine PopupWinTournament::ShowNoThank() {
  co_await Seconds(kBeforeNoThanks);
  objNOThank->SetActive(true);
}

void PopupWinTournament::Pay() const {
  CreditFlying({RewardKind::COIN, coinReward}, "PopupWin_Tournament", imgCoin->WorldPosition());
}

void PopupWinTournament::OnX2() {
  // The button is hidden once the second payment is made, so its state bars another one.
  if (!objX2->IsActive()) return;
  video.Show("X2_Win_Tournament", [this](bool watched) {
    if (!watched) return;
    // Adds the same sum once more: in the second round 2000 was paid by Show and 2000 is paid
    // here, which makes the 4000 in the text.
    Pay();
    txtCoinReward->SetText(2 * coinReward);
    // Ends ShowNoThank, which could otherwise bring the refusal button back beside the next
    // button.
    StopRoutines();
    objX2->SetActive(false);
    objNOThank->SetActive(false);
    objNext->SetActive(true);
  });
}

void PopupWinTournament::OnNext() {
  // The video's callback still has to pay and change the buttons, so the popup must not be left
  // before it ends.
  if (video.IsRunning()) return;
  PlayClick();
  LeaveResult(*this, ViewIndex::TournamentView, std::make_shared<TournamentViewParams>(true));
}

}  // namespace ember
