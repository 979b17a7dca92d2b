/*
 * Starts the turn of the RewardCard on its node and settles the debt when the face appears, then
 * tells the screen through OnShowComplete.
 */
#include "shop/rewards/card_item.h"

#include <utility>

#include "core/audio_manager.h"
#include "engine/scene/binder.h"

namespace ember {

void CardItem::Bind(Binder& fields) { fields.Sibling(card); }

PendingReward CardItem::Owe(const Component& screen, const Reward& reward) {
  return {screen, reward, std::string(kLocation)};
}

void CardItem::OnShow(const Reward& reward, PendingReward owed) {
  isShow = true;
  OnShowComplete = nullptr;
  card->TurnOver(reward, [this, owed = std::move(owed)] {
    isShow = false;
    // Paid before ShowFragments, which hands the bar just the hero's id, so that the new fragments
    // can count in it.
    owed.Pay();
    card->ShowFragments();
    PlaySound(MenuSoundIndex::OPEN_CARD_FREE);
    if (OnShowComplete) OnShowComplete();
  });
}

void CardItem::OnShowHeroProfile2(int IDHero, int AddValue) {
  Credit({RewardKind::HERO, AddValue, IDHero}, kLocation);
  // The card already showed AddValue, so 10 becomes 20.
  card->RaiseAmount(2 * AddValue);
}

}  // namespace ember
