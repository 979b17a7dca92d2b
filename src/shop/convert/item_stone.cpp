/*
 * Draws a stack of soul stones by wrapping kind and count in a Reward, whose helpers supply
 * background, picture and name.
 */
#include "shop/convert/item_stone.h"

#include "engine/scene/binder.h"
#include "shop/rewards/reward.h"

namespace ember {

void ItemStone::Bind(Binder& fields) {
  fields.Child("objStone", objStone);
  fields.Child("objSelect", objSelect);
  fields.Child("imgAvatar", imgAvatar);
  fields.Child("imgBackground", imgBackground);
  fields.Child("txtValue", txtValue);
  fields.Child("txtName", txtName);
}

void ItemStone::OnShow(int id, int value) {
  const Reward stone = RewardOf(CurrencyType::STONE, value, id);
  // Undoes OnReset, which hides this node. A count of 0 still shows the stone.
  objStone->SetActive(true);
  imgBackground->SetSprite(CardBackgroundOf(stone));
  imgAvatar->SetSprite(PictureOf(stone));
  txtName->SetText(NameOf(stone));
  txtValue->SetText(value);
}

}  // namespace ember
