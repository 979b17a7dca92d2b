#include "campaign/takings.h"

#include <algorithm>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "campaign/touches.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "driver/driver.h"
#include "engine/resources/preferences.h"

namespace ember::campaign {
namespace {

constexpr int kFreeGifts = 4, kMostGiftVideos = 5;  // The free tab of the gift calendar.
constexpr int kMostChestsAtOnce = 10, kMostCards = 40, kMostSpins = 6;
constexpr int kCoinPacks = 4;
constexpr const char* kChestOpenings[] = {"OnFree", "OnKey"};

// The free tab of the gift calendar pays for videos, a few a day.
void TakeFreeGifts(Driver& game) {
  TapPastOffers(game, "OnDailyLoginReward");
  game.Until("OnlineAndFreeDialog");
  game.Tap("OnTab(2)");
  game.Wait(0.5f);
  for (int gift = 0; gift < kFreeGifts; ++gift) {
    const std::string key = fmt::format("daily_freegift_{}", gift);
    for (int video = 0; video < kMostGiftVideos; ++video) {
      const int before = Prefs().GetInt(key, 0);
      TapPastOffers(game, "OnShowReward", gift);
      game.Wait(kVideoSeconds);
      CloseMessages(game);
      if (Prefs().GetInt(key, 0) == before) break;
    }
  }
  game.Home();
}

// Every card of a reward reveal turned, and the bonus card watched for.
void TurnCards(Driver& game) {
  for (int card = 0; card < kMostCards && !Driver::CanTap("OnClose"); ++card) {
    if (Driver::CanTap("OnVideoAds")) {
      game.Tap("OnVideoAds");
      game.Wait(kVideoSeconds);
    } else if (Driver::CanTap("OnNextCard")) {
      game.Tap("OnNextCard");
    }
    game.Wait(1);
  }
  if (Driver::CanTap("OnClose")) game.Tap("OnClose");
  game.Wait(0.5f);
}

// Keys, and the free and video openings of the store's chests.
void OpenChests(Driver& game) {
  if (!Reach(game, "objChest", "TabChestCommon")) return;
  for (int opened = 0; opened < kMostChestsAtOnce; ++opened) {
    const auto* open = std::find_if(std::begin(kChestOpenings), std::end(kChestOpenings), Driver::CanTap);
    if (open == std::end(kChestOpenings)) break;
    game.Tap(*open);
    game.Wait(kVideoSeconds);
    if (!game.IsShown("PopupShowReward")) break;
    TurnCards(game);
  }
  game.Home();
}

// The day's free turn of the lucky wheel and the turns that videos pay for.
void SpinTheWheel(Driver& game) {
  if (!Reach(game, "OnCasino", "CasinoView")) return;
  for (int spin = 0; spin < kMostSpins; ++spin) {
    const char* turn = game.IsShown("objFREE") ? "FreeSpin2" : game.IsShown("videoReaddy") ? "AdsSpin" : nullptr;
    if (!turn) break;
    game.Tap(turn);
    game.Wait(kVideoSeconds + kSpinSeconds);
    CloseMessages(game);
    if (game.IsShown("PopupShowReward")) TurnCards(game);
  }
  game.Home();
}

// The day's missions that are done pay when claimed.
void ClaimMissions(Driver& game) {
  const auto& missions = Tables().configDailyMission.records;
  bool open = false;
  for (int mission = 0; mission < static_cast<int>(missions.size()); ++mission) {
    const DailyTaskData& task = DataManager::I().GetDailyMission(missions[mission].idMission);
    if (task.isClaimed || task.number < missions[mission].target) continue;
    if (!open) TapPastOffers(game, "OnDailyMission");
    open = true;
    game.Tap(fmt::format("OnClaim({})", mission));
    CloseMessages(game);
  }
  if (open) game.Home();
}

// The store's coins for a video, then the packs.
void BuyCoins(Driver& game, int growing) {
  TapPastOffers(game, "OnShowCoinPacks");
  game.Until("TabCoins");
  if (Driver::CanTap("OnFreeCoinVideo") && game.IsShown("objReady")) {
    game.Tap("OnFreeCoinVideo");
    game.Wait(kVideoSeconds);
    CloseMessages(game);
  }
  const auto shortOfCoins = [growing] {
    return HeroRecord(growing).isShowUpgrade() &&
           DataManager::I().zeni() < UpgradeCosts().GetCostUpgrade(growing).GetCoin().value;
  };
  for (int pack = kCoinPacks - 1; pack >= 0 && shortOfCoins(); --pack) {
    const int coins = DataManager::I().zeni();
    game.Tap(fmt::format("OnBuyCoin({})", pack));
    CloseMessages(game);
    if (DataManager::I().zeni() != coins) ++pack;  // The same again, while it is needed.
  }
  game.Home();
}

}  // namespace

void TakeWhatTheDayGives(Driver& game, int growing) {
  TakeFreeGifts(game);
  OpenChests(game);
  SpinTheWheel(game);
  ClaimMissions(game);
  BuyCoins(game, growing);
}

}  // namespace ember::campaign
