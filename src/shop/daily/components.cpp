/*
 * Adds the component types of the daily features to the registry it is given, each under a string
 * equal to its class name. Type and string are independent, so a class can be renamed without
 * changing its registered name. A new component type in this folder needs its own line here.
 */
#include "shop/daily/components.h"

#include "shop/daily/achievement_dialog.h"
#include "shop/daily/daily_item_ui.h"
#include "shop/daily/daily_login_dialog.h"
#include "shop/daily/day_countdown.h"
#include "shop/daily/free_gift_item.h"
#include "shop/daily/item_online_reward.h"
#include "shop/daily/noel_gift_dialog.h"
#include "shop/daily/online_and_free_dialog.h"
#include "shop/daily/popup_daily_gift.h"

namespace ember {

void RegisterDailyComponents(ComponentRegistry& registry) {
  registry.Add<OnlineAndFreeDialog>("OnlineAndFreeDialog");
  registry.Add<PopupDailyGift>("PopupDailyGift");
  registry.Add<DailyItemUI>("DailyItemUI");
  registry.Add<NoelGiftDialog>("NoelGiftDialog");
  registry.Add<ItemOnlineReward>("ItemOnlineReward");
  registry.Add<AchievementDialog>("AchievementDialog");
  registry.Add<FreeGiftItem>("FreeGiftItem");
  registry.Add<DailyLoginDialog>("DailyLoginDialog");
  registry.Add<DayCountdown>("DayCountdown");
}

}  // namespace ember
