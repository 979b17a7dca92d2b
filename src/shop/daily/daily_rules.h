// What the daily features share: which of them has something waiting, and what a currency means as a gift.
#pragma once

#include "shop/rewards/reward.h"

namespace ember {

inline constexpr int kOnlineRewardCount = 11;
inline constexpr int kSecondsPerOnlineReward = 240;

int SecondsToOnlineReward();  // 0 once the next one can be taken.

bool IsDailyGiftWaiting();  // Today's, or tomorrow's by video.
bool IsOnlineRewardWaiting();
bool AreFreeGiftsWaiting();  // Only while none of them has reached its limit for the day.

// Soul stones are of a kind that is drawn now.
Reward DrawGift(CurrencyType currency, int value);

}  // namespace ember
