// The saved record: the wallet, the counters of the game day and the progress of the daily missions.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_config.h"
#include "data/date_time.h"

namespace ember {

struct DailyTaskData {
  int number = 0;
  bool isClaimed = false;
};

struct GameSaveData {
  static GameSaveData New(DateTime now);

  int codeVersion = 0;
  std::array<int, kStoneKinds> stones{};
  bool isGetFreeVideoReward = false, isUnlockAds = false;
  int get_online_reward_counter = -1, get_online_reward_counter_video = -1;
  int freeRevival = 0, commonkey = 0, epickey = 0, ticket_spin = 0, zeni = 0, diamond = 0;
  bool buffgold = false;
  int dayLogin = 0, playedDay = 0;
  int ratingCounter = 0, rewardVideoView = 0;
  bool doubleDailyTaskReward = false, refreshDailyTaskReward = false;
  int dailyDiamondRemain = 0;
  int friezaAdsWatched = 0, futureAdsWatched = 0, frieza3AdsWatched = 0, blueVegetaAdsWatched = 0;
  int totalAdsWatched = 0, totalIapPurchased = 0;
  std::map<int, DailyTaskData> dailyTask;  // By mission id.
  int lastHeroChoose = 0;
  DateTime lastLogin, lastFreeCasino, starterPackTime;

  // The place in the gift calendar, whose fourth week repeats.
  int Week() const { return std::min(playedDay / 7, 3); }
  int DailyGiftDay() const { return Week() * 7 + playedDay % 7; }
};

// The balances of the wallet, under their keys in the stored text.
std::vector<std::pair<std::string, int*>> WalletMembers(GameSaveData& data);

// The game spends only what is there, so a balance below 0 comes from a damaged record: it is held at 0. Returns what
// was held, as "key value".
std::vector<std::string> HoldBalancesAtZero(GameSaveData& data);

// `zone` is local time less universal time. A member that the text lacks keeps its value in a record made at `now`;
// a text that is no such record throws a ContentError.
std::string ToJson(const GameSaveData& data, std::chrono::minutes zone);
GameSaveData ParseGameSaveData(std::string_view text, DateTime now, std::chrono::minutes zone);

}  // namespace ember
