/*
 * Weighs what the player holds against the costs of the heroes. CanImproveSomeHero goes through
 * the hero table and stops at the first hero that CanImprove accepts: a locked hero is judged by
 * its unlock price, an unlocked one by its next level.
 */
#include "data/hero_improvement.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"

namespace ember {
namespace {

// Strict on both counts: a price of 100 with exactly 100 coins held fails here, while
// CanAffordNextLevel accepts it.
bool HasToSpareForNextLevel(int hero) {
  const DataManager& data = DataManager::I();
  return UpgradeCosts().GetCostUpgrade(hero).GetCoin().value < data.zeni() &&
         UpgradeCosts().GetFragmentUpgrade(hero) < data.GetFragment(hero);
}

bool CanAffordUnlock(int hero) {
  const DataManager& data = DataManager::I();
  // Gems alone suffice. Fragments count only together with the total level they require.
  const Cost fragments = UpgradeCosts().GetFragmentUnlock(hero);
  return data.diamond() >= UpgradeCosts().GetGemUnlock(hero).value ||
         (data.GetFragment(hero) >= fragments.value && GameManager::I().GetTotalLevel() >= fragments.LevelRequire);
}

bool CanImprove(int hero, Means means) {
  if (!HeroRecord(hero).getUnlocked()) return CanAffordUnlock(hero);
  return means == Means::Enough ? CanAffordNextLevel(hero) : HasToSpareForNextLevel(hero);
}

}  // namespace

bool CanAffordNextLevel(int hero) {
  const DataManager& data = DataManager::I();
  if (!HeroRecord(hero).getUnlocked() || data.GetFragment(hero) < UpgradeCosts().GetFragmentUpgrade(hero)) return false;
  const Cost cost = UpgradeCosts().GetCostUpgrade(hero).GetCoin();
  const bool isMoney = cost.currencyType == CurrencyType::ZENIE || cost.currencyType == CurrencyType::GEM;
  return isMoney && data.Balance(cost.currencyType) >= cost.value;
}

bool CanImproveSomeHero(Means means) {
  for (int hero = 0; hero < Tables().configHeroData.Count(); ++hero)
    if (CanImprove(hero, means)) return true;
  return false;
}

}  // namespace ember
