// One of the lucky cards: how it looks in each of its states. The popup decides when they change.
#pragma once

#include "shop/rewards/reward_card.h"

namespace ember {

class LuckyCard final : public Component {
 public:
  enum class STATE {
    FREE,
    LOCKED_VIDEO,
    UNLOCKED,   // Won.
    UNLOCKED_2  // Shown at the end, but not won.
  };

  Reward reward;

  STATE State() const { return state; }
  bool IsFaceUp() const { return state == STATE::UNLOCKED || state == STATE::UNLOCKED_2; }
  void SetState(STATE next);  // Turns the card over on the way to the last two.

  void Bind(Binder& fields) override;

 private:
  Ref<RewardCard> card;
  Ref<Node> btnFree, btnVideoAds, objTick;
  STATE state = STATE::FREE;
};

}  // namespace ember
