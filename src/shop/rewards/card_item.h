// Makes the RewardCard of its node pay: the card's reward is credited as its face comes into view.
#pragma once

#include "shop/rewards/reward_card.h"
#include "ui/pending_reward.h"

namespace ember {

class CardItem final : public Component {
 public:
  static constexpr std::string_view kLocation = "PopupShowReward";

  bool isShow = false;    // It is still turning.
  Action OnShowComplete;  // Runs when the card is shown and credited. Set it after OnShow, which clears it.

  // The debt for a card that is won now and turned later, on `screen`.
  static PendingReward Owe(const Component& screen, const Reward& reward);

  void OnShow(const Reward& reward, PendingReward owed);
  void OnShowHeroProfile2(int IDHero, int AddValue);  // Credits the fragments once more, and shows twice as many.

  void Bind(Binder& fields) override;

 private:
  Ref<RewardCard> card;
};

}  // namespace ember
