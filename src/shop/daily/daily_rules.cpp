/*
 * Works out from the current counters on each call what is waiting, and keeps no state of its own.
 */
#include "shop/daily/daily_rules.h"

#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "data/data_manager.h"
#include "data/true_time.h"

namespace ember {

int SecondsToOnlineReward() {
  // 100 seconds on the clock leave 140, and 240 or more leave 0. The clamp keeps the result from 0
  // to 240.
  return kSecondsPerOnlineReward - std::clamp(TrueTime::I().time_get_online_reward, 0, kSecondsPerOnlineReward);
}

bool IsDailyGiftWaiting() {
  return !DataManager::I().isCollectDailyGift || !DataManager::I().isCollectNextDailyGiftByAds;
}

bool IsOnlineRewardWaiting() {
  // With 11 rewards, the counter must be 9 or less.
  return SecondsToOnlineReward() == 0 && DataManager::I().get_online_reward_counter() < kOnlineRewardCount - 1;
}

bool AreFreeGiftsWaiting() {
  // Daily limits, indexed by the gift number in the saved key.
  constexpr std::array kVideosADay{5, 3, 5, 5};
  for (std::size_t gift = 0; gift < kVideosADay.size(); ++gift)
    if (Prefs().GetInt(fmt::format("daily_freegift_{}", gift)) >= kVideosADay[gift]) return false;
  return true;
}

Reward DrawGift(CurrencyType currency, int value) {
  return RewardOf(currency, value, currency == CurrencyType::STONE ? GameManager::I().RandomStoneCommon() : 0);
}

}  // namespace ember
