// One slot of the lucky wheel, a <slot> item of its template.
#pragma once

#include "shop/rewards/reward.h"

namespace ember {

class Attributes;

enum class CasinoRewardType {
  FIGHTER_0,
  FIGHTER_1,
  FIGHTER_2,
  FIGHTER_3,
  FIGHTER_4,
  FIGHTER_5,
  FIGHTER_RANDOM,
  ZENIE,
  GEM,
  EPIC_KEY,
  COMMON_KEY,
  STONE,
  TICKET_SPIN
};

struct CasinoRewardConfig {
  CasinoRewardType type = CasinoRewardType::ZENIE;
  int amount = 0;
  int chance = 0;  // A weight.

  void Read(Attributes& item);
  // Both draw what the slot leaves open: the hero and its count, or the kind of stone.
  Reward RollPrize() const;
  CardData RollCard() const;  // Keys and stones come one to a card.
};

}  // namespace ember
