/*
 * Switches a card's buttons to suit its state and shows its back or turns it over. The reward has
 * to be set before a face-up state, because TurnOver() is given it there.
 */
#include "shop/luck/lucky_card.h"

#include "engine/scene/binder.h"

namespace ember {

void LuckyCard::Bind(Binder& fields) {
  fields.Child("card", card);
  fields.Child("btnFree", btnFree);
  fields.Child("btnVideoAds", btnVideoAds);
  fields.Child("objTick", objTick);
}

void LuckyCard::SetState(STATE next) {
  state = next;
  btnFree->SetActive(state == STATE::FREE);
  btnVideoAds->SetActive(state == STATE::LOCKED_VIDEO);
  if (!IsFaceUp()) return card->ShowBack();
  card->TurnOver(reward, [this] {
    objTick->SetActive(state == STATE::UNLOCKED);
    GetNode().grey = state == STATE::UNLOCKED_2;
  });
}

}  // namespace ember
