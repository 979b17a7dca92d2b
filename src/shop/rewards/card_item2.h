// A reward at rest on a card of its rank's colour: the templates rewards/Tile and rewards/SmallCard, and the face of a
// RewardCard. It credits nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "shop/rewards/reward.h"

namespace ember {

class CardItem2 final : public Component {
 public:
  void Show(const Reward& reward);
  void OnShow(const CardData& card) { Show(RewardOf(card)); }
  void OnShowItem(CurrencyType currency, int id, int value);  // Only the amount, for a currency that nobody can hold.
  void ShowAmount(int value);

  void Bind(Binder& fields) override;

 private:
  Ref<Image> imgBackground, imgIcon, imgIconFrag;
  Ref<Text> txtName, txtValue;
};

// Slot i shows reward i, and the slots left over are hidden.
void FillSlots(const std::vector<Ref<CardItem2>>& slots, std::span<const Reward> rewards);

}  // namespace ember
