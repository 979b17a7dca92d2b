/*
 * Deals a hero reward to each card, shows the best of them as a lure, and lets the player open
 * cards one at a time. The first opening is free and turns the remaining free cards into video
 * ones. OpenCard() and Close() are routines spread over several frames, and their flags feed
 * IsBusy(), which keeps a second press from starting another.
 */
#include "shop/luck/popup_lucky_card.h"

#include <algorithm>
#include <utility>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "shop/rewards/reward_dialog.h"
#include "ui/base_dialog.h"

namespace ember {
namespace {

using STATE = LuckyCard::STATE;

constexpr float kRevealSeconds = 1.5f, kClosingSeconds = 0.1f;

bool IsBetter(const Reward& a, const Reward& b) {
  // Rank decides first, and the amount only between equal ranks. Of two equal rewards neither is
  // better, so OnActivate() keeps the earlier one.
  return std::pair(RankOf(a), a.value) > std::pair(RankOf(b), b.value);
}

}  // namespace

void PopupLuckyCard::Bind(Binder& fields) {
  fields.Children("cardItems", cardItems);
  fields.Child("bestPrize", bestPrize);
  fields.Child("btnClose", btnClose);
  fields.Child("txtNote", txtNote);
  fields.Child("txtHint", txtHint);
  fields.Handler("OnOpenCard", [this](int id) { OnOpenCard(id); });
  fields.Handler("OpenChest", [] { PlaySound(MenuSoundIndex::OPEN_CHEST); });
  fields.Handler("OnClose", [this] {
    if (!IsBusy()) Start(Close());
  });
}

void PopupLuckyCard::OnActivate() {
  Reward best;
  for (LuckyCard* card : cardItems) {
    const int hero = GameManager::I().RandomHero();
    // Gives 2 to 5 pieces, the upper bound being exclusive.
    card->reward = {RewardKind::HERO, Random::Rules().Range(2, 6), hero};
    card->SetState(STATE::FREE);
    if (IsBetter(card->reward, best)) best = card->reward;
  }
  bestPrize->Show(best);
}

bool PopupLuckyCard::AreAllWon() const {
  return std::all_of(cardItems.begin(), cardItems.end(),
                     [](const LuckyCard* card) { return card->State() == STATE::UNLOCKED; });
}

void PopupLuckyCard::OnOpenCard(int id) {
  if (IsBusy()) return;
  const STATE state = cardItems.at(id)->State();
  if (state == STATE::FREE) {
    Start(OpenCard(id));
  } else if (state == STATE::LOCKED_VIDEO) {
    video.Show("Lucky_Card", [this, id](bool watched) {
      if (watched) Start(OpenCard(id));
    });
  }
}

Routine PopupLuckyCard::OpenCard(int id) {
  LuckyCard& opened = *cardItems[id];
  isOpening = true;
  const Ref<BaseDialog> dialog = ShowRewardDialog(opened.reward, "LuckyCard", false);
  // Waits until the reward dialog is hidden or destroyed, so that the card turns in plain view.
  // Without a dialog it goes on at once.
  co_await Until([&] { return !dialog || !dialog->isShow; });
  isOpening = false;

  opened.SetState(STATE::UNLOCKED);
  // Has an effect after the first card only, since no card is FREE from then on.
  for (LuckyCard* card : cardItems)
    if (card->State() == STATE::FREE) card->SetState(STATE::LOCKED_VIDEO);
  btnClose->SetActive(true);
  txtHint->SetKey(AreAllWon() ? "Luck.AllYours" : "Luck.MoreCards");
  if (AreAllWon()) txtNote->SetText("I'm Done");
}

Routine PopupLuckyCard::Close() {
  // With all cards won there is nothing left to reveal, so 0.1 seconds will do; otherwise the
  // player gets 1.5 seconds to see what the other cards held.
  const float seconds = AreAllWon() ? kClosingSeconds : kRevealSeconds;
  isClosing = true;
  btnClose->SetActive(false);
  for (LuckyCard* card : cardItems)
    if (!card->IsFaceUp()) card->SetState(STATE::UNLOCKED_2);
  co_await Seconds(seconds);
  SetActive(false);
}

}  // namespace ember
