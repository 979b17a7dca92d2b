/*
 * Sells heroes and hero levels, checking every condition before anything is taken. Each helper
 * returns false after telling the player what is lacking, so the callers just stop and leave the
 * hero as it was. BuyHero and BuyLevel return true only when the purchase went through.
 */
#include "shop/heroes/hero_purchases.h"

#include <utility>

#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "shop/heroes/hero_texts.h"
#include "ui/messages.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr std::string_view kFragmentSource = "ShopView";

// The option button on the message leads to the map, where the missing levels can be played.
bool HasReached(int totalLevel, int hero, std::string option) {
  if (GameManager::I().GetTotalLevel() >= totalLevel) return true;
  ShowMessageWithOption(
      Localized("Heroes.NotiLevel", ChapterLevelLabel(totalLevel), Localized("Other.StoryMode"), HeroRecord(hero).name),
      std::move(option), [] { ViewManager::SwitchBehindCurtain(ViewIndex::SelectMapView); });
  return false;
}

bool HasFragments(int hero, int needed) {
  const int held = DataManager::I().GetFragment(hero);
  if (held < needed) ShowFragmentShortfall(held, needed);
  return held >= needed;
}

// Spends only when the balance covers the price, and a balance equal to the price is enough.
// Otherwise getMore goes along with the shortfall message.
bool Pay(CurrencyType currency, int price, std::string_view source, Shortfall lacking, Action getMore = {}) {
  if (DataManager::I().Balance(currency) < price) {
    ShowShortfall(lacking, std::move(getMore));
    return false;
  }
  DataManager::I().Spend(currency, price, source);
  return true;
}

bool PayForHero(int hero, CurrencyType currency) {
  // Gems and spin tickets share this price; fragments have a cost of their own below, with a
  // required level.
  const int price = UpgradeCosts().GetGemUnlock(hero).value;
  const std::string source = fmt::format("ShopView_Unlock_{}", hero);
  if (currency == CurrencyType::GEM) return Pay(currency, price, source, Shortfall::Gems);
  if (currency == CurrencyType::TICKET_SPIN) {
    return Pay(currency, price, source, Shortfall::SpinTickets, [hero] {
      // The hero is noted before the view changes, so that it is already set when the casino
      // opens.
      PlayState::I().IdFromShop = hero;
      ViewManager::SwitchBehindCurtain(ViewIndex::CasinoView);
    });
  }
  if (currency == CurrencyType::FRAGMENT) {
    const Cost cost = UpgradeCosts().GetFragmentUnlock(hero);
    if (!HasReached(cost.LevelRequire, hero, "PLAY") || !HasFragments(hero, cost.value)) return false;
    DataManager::I().AddFragment(hero, -cost.value, kFragmentSource);
  }
  return true;
}

bool PayForLevel(int hero, const Cost& cost) {
  const std::string source = fmt::format("ShopView_Upgrade_{}", hero);
  if (cost.currencyType == CurrencyType::ZENIE) return Pay(cost.currencyType, cost.value, source, Shortfall::Coins);
  if (cost.currencyType == CurrencyType::GEM) return Pay(cost.currencyType, cost.value, source, Shortfall::Gems);
  return true;
}

}  // namespace

bool BuyHero(int hero, CurrencyType currency) {
  // The unlocked check comes first, so a hero already owned is never charged for again.
  if (HeroRecord(hero).getUnlocked() || !PayForHero(hero, currency)) return false;
  HeroRecord(hero).setUnlocked();
  DataManager::I().UpdateDailyMission(TypeMission::UNLOCK_HERO);
  DataManager::I().SaveGameData();
  return true;
}

bool BuyLevel(int hero, Action evolve) {
  const HeroDataRecord& record = HeroRecord(hero);
  if (!record.isShowUpgrade()) return false;
  // If the current rank's maximum is 10, a hero at level 9 is asked to evolve and one at level 8
  // can still buy. Without a rank-up to offer, the purchase goes on.
  if (record.getLevel() + 1 >= record.getMaxLevel_RankCurrent() && record.isShowRankup()) {
    ShowMessageWithOption(Localized("Other.WarningEvolve"), Localized("Other.Evolve"), std::move(evolve));
    return false;
  }
  const Cost cost = UpgradeCosts().GetCostUpgrade(hero).GetCoin();
  const int fragments = UpgradeCosts().GetFragmentUpgrade(hero);
  // Payment stands last because it is the only one of the three that takes something; too few
  // fragments must not cost any coins.
  if (!HasReached(cost.LevelRequire, hero, Localized("Heroes.Go")) || !HasFragments(hero, fragments) ||
      !PayForLevel(hero, cost))
    return false;

  DataManager& data = DataManager::I();
  data.UpdateDailyMission(TypeMission::UPGRADE_HERO);
  data.AddFragment(hero, -fragments, kFragmentSource);
  data.SaveGameData();
  record.AddLevel();
  return true;
}

std::string ChapterLevelLabel(int totalLevel) {
  // Both parts count from one: with 10 levels to a chapter, a total of 23 would read 3.4.
  return fmt::format("{}.{}", totalLevel / kLevelsPerChapter + 1, totalLevel % kLevelsPerChapter + 1);
}

}  // namespace ember
