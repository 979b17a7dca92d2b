/*
 * Registers the reward cards and dialogs, each under a string equal to its class name. The headers
 * of RewardCard, CardItem and CardItem2 come in through those of the dialogs.
 */
#include "shop/rewards/components.h"

#include "shop/rewards/buy_diamond_dialog.h"
#include "shop/rewards/buy_pack_dialog.h"
#include "shop/rewards/buy_zeni_dialog.h"
#include "shop/rewards/popup_show_card_hero.h"
#include "shop/rewards/popup_show_reward.h"

namespace ember {

void RegisterRewardComponents(ComponentRegistry& registry) {
  registry.Add<RewardCard>("RewardCard");
  registry.Add<CardItem>("CardItem");
  registry.Add<CardItem2>("CardItem2");
  registry.Add<BuyZeniDialog>("BuyZeniDialog");
  registry.Add<BuyPackDialog>("BuyPackDialog");
  registry.Add<BuyDiamondDialog>("BuyDiamondDialog");
  registry.Add<PopupShowCardHero>("PopupShowCardHero");
  registry.Add<PopupShowReward>("PopupShowReward");
}

}  // namespace ember
