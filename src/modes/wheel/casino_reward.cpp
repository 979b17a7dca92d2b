/*
 * Turns a wheel slot read from its template into a prize or a card. RollPrize maps the type to a
 * reward and draws what the slot leaves open; RollCard calls it and dresses the card for the kind
 * that came out. Each call draws again, so two calls on one slot can differ.
 */
#include "modes/wheel/casino_reward.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"

namespace ember {

void CasinoRewardConfig::Read(Attributes& item) {
  // The words stand in the order of CasinoRewardType; a new type belongs at the same place in
  // both.
  item.Choice("type", type,
              "FIGHTER_0 FIGHTER_1 FIGHTER_2 FIGHTER_3 FIGHTER_4 FIGHTER_5 FIGHTER_RANDOM ZENIE GEM EPIC_KEY "
              "COMMON_KEY STONE TICKET_SPIN");
  item.Required("amount", amount);
  item.Required("chance", chance);
}

Reward CasinoRewardConfig::RollPrize() const {
  switch (type) {
    case CasinoRewardType::ZENIE: return {RewardKind::COIN, amount};
    case CasinoRewardType::GEM: return {RewardKind::GEM, amount};
    case CasinoRewardType::EPIC_KEY: return {RewardKind::EPIC_KEY, amount};
    case CasinoRewardType::COMMON_KEY: return {RewardKind::COMMON_KEY, amount};
    case CasinoRewardType::STONE: return {RewardKind::STONE, amount, GameManager::I().RandomStoneCommon()};
    case CasinoRewardType::TICKET_SPIN: return {RewardKind::TICKET_SPIN, amount};
    case CasinoRewardType::FIGHTER_RANDOM:
      // The slot's amount plays no part here, as the count is drawn too.
      return {RewardKind::HERO, Random::Rules().Range(9, 15),
              Random::Rules().Range(0, Tables().configHeroData.Count())};
    // The fixed fighters come first in the enum, so the type's number serves as the hero's id:
    // FIGHTER_3 gives one of hero 3, whatever the amount says.
    default: return {RewardKind::HERO, 1, ToInt(type)};
  }
}

CardData CasinoRewardConfig::RollCard() const {
  const Reward prize = RollPrize();
  CardData card(prize.id, prize.value);
  switch (prize.item) {
    case RewardKind::COIN: card.OnSetCoinValue(amount); break;
    case RewardKind::GEM: card.OnSetGemValue(amount); break;
    case RewardKind::EPIC_KEY: card.OnSetEpicKeyValue(1); break;
    case RewardKind::COMMON_KEY: card.OnSetCommonKeyValue(1); break;
    case RewardKind::STONE: card.OnSetStone(prize.id, 1); break;
    case RewardKind::TICKET_SPIN: card.OnSetTicketValue(amount); break;
    // A hero's card is complete already, with the id and count given to its constructor.
    default: break;
  }
  return card;
}

}  // namespace ember
