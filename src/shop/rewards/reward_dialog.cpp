/*
 * Picks the dialog and the parameter type that fit the kind of one reward, and passes on what
 * DialogManager::Show returns. Coins, gems, keys, stones and spin tickets share BuyZeniDialog and
 * differ in the type of the params.
 */
#include "shop/rewards/reward_dialog.h"

#include "ui/dialog_manager.h"
#include "ui/params/currency_params.h"
#include "ui/params/hero_params.h"

namespace ember {

BaseDialog* ShowRewardDialog(const Reward& reward, const std::string& location, bool isX2) {
  const auto show = [](const DialogParams& params) { return DialogManager::Show(DialogIndex::BuyZeniDialog, params); };
  const int value = reward.value;
  switch (reward.item) {
    case RewardKind::COIN: return show(BuyZeniDialogParams{value, isX2, location});
    case RewardKind::GEM: return show(GemDialogParams{value, isX2, location});
    case RewardKind::COMMON_KEY: return show(CommonKeyDialogParams{value, isX2, location});
    case RewardKind::EPIC_KEY: return show(EpicKeyDialogParams{value, isX2, location});
    case RewardKind::STONE: return show(StoneDialogParams{value, reward.id, isX2, location});
    case RewardKind::TICKET_SPIN: return show(TicketSpinDialogParams{value, isX2, location});
    case RewardKind::HERO:
      // The hero's id comes before the amount here, while StoneDialogParams takes the amount
      // first.
      return DialogManager::Show(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams{reward.id, value, isX2});
    // A kind without a case of its own is shown as a pack that holds just this reward.
    default: return DialogManager::Show(DialogIndex::PopupBuyPacks, BuyPackDialogParams{{reward}, location});
  }
}

}  // namespace ember
