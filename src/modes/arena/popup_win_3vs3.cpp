/*
 * Pays for a team victory as soon as it is shown, then holds out extra coins for a video. Show
 * starts Claim for the prize, if there is one, and ActiveNothank for the late refusal button; both
 * are coroutines that wait while the popup stays usable. Taking or refusing the coins ends in
 * OnNothank, which swaps the offer for the final buttons.
 */
#include "modes/arena/popup_win_3vs3.h"

#include <memory>

#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "modes/arena/trio_figures.h"
#include "modes/results/result_steps.h"
#include "services/firebase_analytics_manager.h"
#include "ui/pending_reward.h"

namespace ember {
namespace {

constexpr char kLocation[] = "PopupWin3vs3";
constexpr int kCoinsPerChapter = 1000;
constexpr float kBeforeFlight = 0.2f, kBeforeNoThanks = 1;

}  // namespace

void PopupWin3vs3::Bind(Binder& fields) {
  fields.Child("beatenTrio", beatenTrio);
  fields.Child("objTicket", objTicket);
  fields.Child("objGem", objGem);
  fields.Child("objCoin", objCoin);
  fields.Child("txtGetCoin", txtGetCoin);
  fields.Child("objNoGems", objNoGems);
  fields.Child("objGetCoin", objGetCoin);
  fields.Child("objNothank", objNothank);
  fields.Child("objGroupButton", objGroupButton);
  fields.Handler("OnGetCoin", [this] { OnGetCoin(); });
  fields.Handler("OnNothank", [this] {
    PlayClick();
    OnNothank();
  });
  fields.Handler("OnHome", [this] { OnHome(); });
  fields.Handler("OnReplay", Action(OfferTeamReplay));
}

void PopupWin3vs3::Show() {
  GameManager& game = GameManager::I();
  DataManager& data = DataManager::I();
  const int chapter = PlayState::I().MapSelected;
  Analytics().winrate_3v3(chapter, "win");
  OpenResult(*this, MenuSoundIndex::POPUP_WIN);
  beatenTrio->Show({game.npc, game.npc2, game.npc3});

  // Completion is read before it is set, or the first win would pass for a repeat. It is kept per
  // difficulty, so a chapter can pay a ticket on each.
  if (!data.GetCompletedMap3vs3(chapter, game.dif)) {
    data.SetCompletedMap3vs3(chapter, game.dif);
    Start(Claim(*objTicket, {RewardKind::TICKET_SPIN, game.GetTicket3vs3Reward(chapter)}));
  } else if (const int gems = game.GetGem3vs3Reward(chapter); gems > 0) {
    Start(Claim(*objGem, {RewardKind::GEM, gems}));
  } else {
    objNoGems->SetActive(true);
  }

  // Chapters count from 0: chapter 0 offers 1000 coins, chapter 2 offers 3000.
  _coin = (chapter + 1) * kCoinsPerChapter;
  txtGetCoin->SetText(_coin);
  Start(ActiveNothank());
}

Routine PopupWin3vs3::Claim(CardItem2& tile, Reward reward) {
  const PendingReward owed(*this, reward, kLocation);
  tile.Show(reward);
  co_await Seconds(kBeforeFlight);
  // The reward is flown in only if HandOver agrees after the wait.
  if (owed.HandOver()) CreditFlying(reward, kLocation, tile.GetNode().WorldPosition());
}

Routine PopupWin3vs3::ActiveNothank() {
  co_await Seconds(kBeforeNoThanks);
  // The offer may have been taken during the wait; then the refusal button stays hidden.
  objNothank->SetActive(objGetCoin->IsActive());
}

void PopupWin3vs3::OnGetCoin() {
  // OnNothank hides objGetCoin, so a press after the offer has closed starts no second video.
  if (!objGetCoin->IsActive()) return;
  video.Show("X2_Win_3vs3", [this](bool watched) {
    if (!watched) return;
    objNoGems->SetActive(false);
    Start(Claim(*objCoin, {RewardKind::COIN, _coin}));
    OnNothank();
  });
}

void PopupWin3vs3::OnNothank() {
  objNothank->SetActive(false);
  objGetCoin->SetActive(false);
  objGroupButton->SetActive(true);
}

void PopupWin3vs3::OnHome() {
  PlayClick();
  AdsManager::Instance().ShowIS(kLocation);
  LeaveResult(*this, ViewIndex::ArenaView, std::make_shared<ArenaParams>(true));
}

}  // namespace ember
