/*
 * Works out hero prices by copying a cost from the table and replacing its amount, so the table
 * itself stays as loaded. Rank and level come from the hero's record. Read expands runs of equal
 * levels, which lets GetCostUpgrade index the list directly by level.
 */
#include "data/config_upgrade_hero.h"

#include "data/config_data_manager.h"
#include "data/row_reader.h"

namespace ember {
namespace {

constexpr int kUnlockFragments = 30, kUnlockAdverts = 5, kUnlockTickets = 10, kUnlockGemsPerRank = 500;
constexpr int kLongestRun = 1000;

int RankOf(int hero) { return ToInt(HeroRecord(hero).getRank()); }

}  // namespace

CostUpgrade ConfigUpgradeHeroRecord::GetCostUpgrade(int hero) const {
  const int rank = RankOf(hero), level = HeroRecord(hero).getLevel();
  // A level past the end of the list throws std::out_of_range.
  CostUpgrade upgrade = upgradeCosts.at(level);
  // Rank 2 at level 10 costs 3000 + 900 * 10 = 12000. Further costs of the same upgrade keep the
  // table's amounts.
  upgrade.cost.at(0).value = rank * 1500 + (rank * 200 + 500) * level;
  return upgrade;
}

Cost ConfigUpgradeHeroRecord::GetGemUnlock(int hero) const {
  Cost cost = gem_unlock.at(hero);
  // The currency decides the amount: in gems, rank 3 costs 1500. Currencies without a case keep
  // the table's value.
  switch (cost.currencyType) {
    case CurrencyType::FRAGMENT: cost.value = kUnlockFragments; break;
    case CurrencyType::ADS:
    case CurrencyType::DIRECT_ADS: cost.value = kUnlockAdverts; break;
    case CurrencyType::GEM: cost.value = RankOf(hero) * kUnlockGemsPerRank; break;
    case CurrencyType::TICKET_SPIN: cost.value = kUnlockTickets; break;
    default: break;
  }
  return cost;
}

Cost ConfigUpgradeHeroRecord::GetFragmentUnlock(int hero) const {
  Cost cost = fragment_unlock.at(hero);
  cost.value = kUnlockFragments;
  return cost;
}

// Whole division: levels 0 to 9 need 2 fragments, 10 to 19 need 3.
int ConfigUpgradeHeroRecord::GetFragmentUpgrade(int hero) const { return HeroRecord(hero).getLevel() / 10 + 2; }

int ConfigUpgradeHeroRecord::GetTrueLevel(int hero) const {
  // Each rank above the first counts as LevelRankUp levels: with 10, rank 3 at level 4 is 24.
  return HeroRecord(hero).getLevel() + LevelRankUp * (RankOf(hero) - 1);
}

void Cost::Read(const Record& record) {
  RowReader fields(record);
  fields.Value("LevelRequire", LevelRequire);
  fields.Value("value", value);
  fields.Choice("currencyType", currencyType, kCurrencyNames);
  fields.Finish();
}

void ConfigUpgradeHeroRecord::Read(const Record& record) {
  RowReader fields(record);
  fields.Value("LevelRankUp", LevelRankUp);
  for (const Record& run : fields.Member("upgradeCosts").Items()) {
    RowReader runFields(run);
    int levels = 1;
    CostUpgrade upgrade;
    runFields.Value("levels", levels);
    runFields.Required("cost", upgrade.cost);
    runFields.Finish();
    // Checked before the insert, where a negative count would turn into a huge size.
    if (levels < 1 || levels > kLongestRun) run.Fail(fmt::format("needs 'levels' from 1 to {}", kLongestRun));
    // GetCostUpgrade, LevelRequire and GetCoin all take the first cost.
    if (upgrade.cost.empty()) run.Fail("needs a cost");
    // Runs follow one another: 3 levels and then 2 fill indices 0 to 2 and 3 to 4.
    upgradeCosts.insert(upgradeCosts.end(), levels, upgrade);
  }
  fields.Required("gem_unlock", gem_unlock);
  fields.Required("fragment_unlock", fragment_unlock);
  fields.Finish();
}

}  // namespace ember
