#include "campaign/hero_growth.h"

#include <utility>

#include <fmt/format.h>

#include "campaign/hero_checks.h"
#include "campaign/touches.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "driver/driver.h"

namespace ember::campaign {
namespace {

constexpr int kMostUpgradesAtOnce = 60, kMostTalentsAtOnce = 10, kMostEvolutionVideos = 10;
constexpr int kFragmentUnlock = 30, kTicketUnlock = 10, kConvertedFragments = 5;
constexpr int kLevelsPerEvolution = 10;
constexpr int kCalendarHero = 1;  // Comes from the gift calendar, not from fragments.

int Heroes() { return Tables().configHeroData.Count(); }

// Levels, with ten for each evolution; between equals, the hero with more evolutions ahead.
std::pair<int, int> Strength(int hero) {
  const HeroDataRecord& record = HeroRecord(hero);
  return {record.getLevel() + kLevelsPerEvolution * record.getRank_Upped(), record.getMaxRank_Upped()};
}

int Strongest() {
  int best = 0;
  for (int hero = 0; hero < Heroes(); ++hero)
    if (HeroRecord(hero).getUnlocked() && Strength(hero) > Strength(best)) best = hero;
  return best;
}

int FurthestReach() {
  int best = 0;
  const auto reach = [](int hero) {
    return std::pair(HeroRecord(hero).getMaxRank_Upped(), HeroRecord(hero).getLevel());
  };
  for (int hero = 0; hero < Heroes(); ++hero)
    if (HeroRecord(hero).isShowUpgrade() && reach(hero) > reach(best)) best = hero;
  return best;
}

}  // namespace

void HeroGrowth::Spend() {
  OpenHeroScreen();
  for (int hero = 0; hero < Heroes(); ++hero) {
    if (HeroRecord(hero).getUnlocked()) continue;
    Show(hero);
    Unlock(hero);
  }
  // The strongest hero fights; it grows while it can, and after it the one that can grow furthest.
  const int fighter = Strongest();
  growing = HeroRecord(fighter).isShowUpgrade() ? fighter : FurthestReach();
  Show(growing);
  for (int upgrade = 0; upgrade < kMostUpgradesAtOnce && improves; ++upgrade) {
    if (game.IsShown("OnUpgradeHero") && TapAndKeep()) continue;
    if (game.IsShown("OnRankup") && Evolve()) continue;
    if (game.IsShown("OnUpgradeHero") && ConvertFragments()) continue;
    break;
  }
  Show(Strongest());
  if (Driver::CanTap("OnSelectHero")) game.Tap("OnSelectHero");
  game.Home();
  if (improves) LearnTalents();
}

void HeroGrowth::OpenHeroScreen() {
  TapPastOffers(game, "OnShop");
  game.Until("ShopView");
}

// Brings the hero under the carousel's selection; the screen redraws once the carousel stands still.
void HeroGrowth::Show(int hero) {
  TapPastOffers(game, fmt::format("Jump({})", hero));
  game.Wait(1);
}

// Fragments, spin tickets or gems, whichever the hero's price asks for and the wallet holds.
void HeroGrowth::Unlock(int hero) {
  const DataManager& data = DataManager::I();
  const bool byFragments = Driver::CanTap("OnUnlockByFragments") && data.GetFragment(hero) >= kFragmentUnlock &&
                           GameManager::I().GetTotalLevel() >= UpgradeCosts().fragment_unlock.at(hero).LevelRequire;
  const bool byTickets = Driver::CanTap("OnUnlockByTickets") && data.ticket_spin() >= kTicketUnlock;
  const bool byGems = Driver::CanTap("OnUnlockByGems") && data.diamond() >= UpgradeCosts().GetGemUnlock(hero).value;
  if (!byFragments && !byTickets && !byGems) return;
  if (roster) roster->Paying(hero, byFragments ? "fragments" : byTickets ? "spin tickets" : "gems");
  game.Tap(byFragments ? "OnUnlockByFragments" : byTickets ? "OnUnlockByTickets" : "OnUnlockByGems");
  game.Wait(2);
  CloseMessages(game);
}

// A level up that the game refuses with a message counts as not done.
bool HeroGrowth::TapAndKeep() {
  const int before = HeroRecord(growing).getLevel();
  game.Tap("OnUpgradeHero");
  game.Wait(0.5f);
  if (game.IsShown("MessageShopViewDialog") || game.IsShown("MessageWithOptionDialog")) {
    game.Back();
    game.Wait(0.5f);
    return false;
  }
  return HeroRecord(growing).getLevel() != before;
}

bool HeroGrowth::Evolve() {
  const int rank = HeroRecord(growing).getRank_Upped();
  game.Tap("OnRankup");
  game.Wait(0.5f);
  for (int video = 0; video < kMostEvolutionVideos && game.IsShown("OnRankupByVideo"); ++video) {
    game.Tap("OnRankupByVideo");
    game.Wait(kVideoSeconds);
    if (HeroRecord(growing).getRank_Upped() != rank) break;
  }
  // The last evolutions take the hero's fragments and gems instead.
  if (HeroRecord(growing).getRank_Upped() == rank && Driver::CanTap("OnRankup")) {
    game.Tap("OnRankup");
    CloseMessages(game);
  }
  const bool evolved = HeroRecord(growing).getRank_Upped() != rank;
  game.Home();
  OpenHeroScreen();
  Show(growing);
  return evolved;
}

// Fragments of heroes that the player will not unlock with them become the growing hero's, paid by videos.
bool HeroGrowth::ConvertFragments() {
  const int hero = growing, source = SpareFragments();
  if (source < 0) return false;
  game.Tap("OnUpgradeHero");
  game.Wait(0.5f);
  if (!Driver::CanTap("OnOpenConvert")) {
    CloseMessages(game);
    return false;
  }
  game.Tap("OnOpenConvert");
  game.Until("PopupConvert");
  game.Tap("OnSelectCardConvert(0)");
  game.Tap(fmt::format("OnSelectCard({})", source));
  game.Tap("OnSelectCardConvert(1)");
  game.Tap(fmt::format("OnSelectCard({})", hero));
  const int before = DataManager::I().GetFragment(hero);
  game.Tap("OnConvertVideo");
  game.Wait(kVideoSeconds);
  CloseMessages(game);
  game.Back();
  game.Wait(0.5f);
  return DataManager::I().GetFragment(hero) > before;
}

// The hero whose fragments can best be spared: not the growing one, and not those that a locked hero needs to be
// unlocked by fragments. Returns -1 when none has enough to spare.
int HeroGrowth::SpareFragments() const {
  int best = -1, most = kConvertedFragments - 1;
  for (int hero = 0; hero < Heroes(); ++hero) {
    if (hero == growing) continue;
    const bool unlocksByFragments = !HeroRecord(hero).getUnlocked() && hero != kCalendarHero &&
                                    UpgradeCosts().GetGemUnlock(hero).currencyType != CurrencyType::TICKET_SPIN;
    const int spare = DataManager::I().GetFragment(hero) - (unlocksByFragments ? kFragmentUnlock : 0);
    if (spare > most) best = hero, most = spare;
  }
  return best;
}

// Talents are bought with the coins that the growing hero's next level leaves, or when they cost less than half of it.
void HeroGrowth::LearnTalents() {
  const int reserve = HeroRecord(growing).isShowUpgrade() ? UpgradeCosts().GetCostUpgrade(growing).GetCoin().value : 0;
  if (!Reach(game, "OnTalent", "PopupTalent")) return;
  for (int talent = 0; talent < kMostTalentsAtOnce; ++talent) {
    const int coins = DataManager::I().zeni();
    const int price = Tables().configTalentData.UpgradeCoin();
    if (!DataManager::I().CanUpgradeTalent() || coins < price || (coins - price < reserve && 2 * price > reserve))
      break;
    game.Tap("OnUpgrade");
    game.Wait(kSpinSeconds);
    CloseMessages(game);
    if (DataManager::I().zeni() == coins) break;
  }
  game.Home();
}

}  // namespace ember::campaign
