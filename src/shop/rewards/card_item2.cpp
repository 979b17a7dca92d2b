/*
 * Puts a reward's background, picture, name and amount on a card. Show does the work for one
 * reward, and FillSlots spreads a list over several such cards.
 */
#include "shop/rewards/card_item2.h"

#include "engine/scene/binder.h"
#include "engine/text/text_case.h"

namespace ember {

// The nodes have names of their own, so that the fields of the screen around the card never find them.
void CardItem2::Bind(Binder& fields) {
  fields.Child("cardBackground", imgBackground);
  fields.Child("cardPicture", imgIcon);
  fields.Child("cardFragment", imgIconFrag);
  fields.OptionalChild("cardName", txtName);
  fields.Child("cardAmount", txtValue);
}

void CardItem2::Show(const Reward& reward) {
  const bool isHero = reward.item == RewardKind::HERO;
  SetActive(true);
  imgBackground->SetSprite(CardBackgroundOf(reward));
  imgIcon->SetSprite(PictureOf(reward));
  imgIconFrag->SetActive(isHero);
  // A hero's name keeps its own case. A card without a name node leaves txtName empty.
  if (txtName) txtName->SetText(isHero ? NameOf(reward) : ToUpper(NameOf(reward)));
  ShowAmount(reward.value);
}

void CardItem2::OnShowItem(CurrencyType currency, int id, int value) {
  // RewardOf throws for a currency that cannot be held, so such a card changes just its amount.
  if (CanBeHeld(currency)) Show(RewardOf(currency, value, id));
  ShowAmount(value);
}

void CardItem2::ShowAmount(int value) { txtValue->SetText(fmt::format("x{}", value)); }

void FillSlots(const std::vector<Ref<CardItem2>>& slots, std::span<const Reward> rewards) {
  // Three rewards in five slots hide the last two; rewards past the last slot are not shown.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetActive(i < rewards.size());
    if (i < rewards.size()) slots[i]->Show(rewards[i]);
  }
}

}  // namespace ember
