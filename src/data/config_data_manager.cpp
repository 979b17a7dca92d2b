/*
 * Loads the game's tables at start-up and checks the sizes and links between them that other code
 * counts on. One template fills the row tables and returns their records, so that later checks can
 * report against the same source. Heroes are loaded before the upgrade costs, because the costs
 * are checked against them.
 */
#include "data/config_data_manager.h"

#include <set>

#include "core/game_config.h"
#include "data/tournament_data.h"
#include "engine/resources/resources.h"

namespace ember {
namespace {

// Replaces the table's rows with those under "records" and fails if there are fewer than
// `leastRows`.
template <class T>
Record Load(std::string_view path, ZQDataTable<T>& table, int leastRows) {
  Record rows = Resources::I().Table(path)["records"];
  // Without this, a second load would append to the rows of the first.
  table.records.clear();
  for (const Record& row : rows.Items()) {
    T& record = table.records.emplace_back();
    // Row types come in two kinds, chosen at compile time: those that read the record alone, and
    // those that also take their position. The row is already in the table, so the first one gets
    // 1 - 1 = 0.
    if constexpr (requires { record.Read(row); }) {
      record.Read(row);
    } else {
      record.Read(row, table.Count() - 1);
    }
  }
  if (table.Count() < leastRows) rows.Fail(fmt::format("needs at least {} rows, not {}", leastRows, table.Count()));
  return rows;
}

void CheckHeroes(const ConfigHeroData& heroes, const Record& rows) {
  if (heroes.Count() != kHeroCount)
    rows.Fail(fmt::format("needs {} rows: the tables of chances have as many", kHeroCount));
  std::set<std::string> saveKeys;
  // `insert` reports false in `second` for a key already present, which catches two heroes with
  // the same saveKey.
  for (const HeroDataRecord& hero : heroes.records)
    if (!saveKeys.insert(hero.saveKey).second) rows.Fail(fmt::format("has the saveKey '{}' twice", hero.saveKey));
}

void CheckCosts(const ConfigUpgradeHeroRecord& costs, const ConfigHeroData& heroes, const Record& rows) {
  if (costs.gem_unlock.size() < heroes.records.size() || costs.fragment_unlock.size() < heroes.records.size())
    rows.Fail("needs an entry for each hero in 'gem_unlock' and 'fragment_unlock'");
  for (const HeroDataRecord& hero : heroes.records)
    if (static_cast<int>(costs.upgradeCosts.size()) <= hero.MaxLevel)
      rows.Fail(fmt::format("needs 'upgradeCosts' for the {} levels of {}", hero.getMaxLevel_1(), hero.name));
}

}  // namespace

void ConfigDataManager::Init(const Action& callBack) {
  ProgressLoadConfig();
  // Reached only once every table has loaded; a failure that throws skips the callback.
  if (callBack) callBack();
}

void ConfigDataManager::ProgressLoadConfig() {
  Load("DataTable/ConfigBattleMap", configBattleMap, 1);
  // Row numbers start at 0, so the last entrant is a valid index only with one row more than its
  // number.
  Load("DataTable/ConfigFighter", configFighterNPC, TournamentData::kLastEntrant + 1);
  const Record heroRows = Load("DataTable/ConfigHeroData", configHeroData, kHeroCount);
  CheckHeroes(configHeroData, heroRows);
  const Record costRows = Load("DataTable/ConfigHeroUpgrade", configHeroUpgrade, 1);
  // Row 0 exists, since the load above demands at least one.
  CheckCosts(configHeroUpgrade[0], configHeroData, costRows);
  Load("DataTable/ConfigAI", configAI, kAILevelCount);
  Load("DataTable/ConfigGameMode", configGameMode, 1);
  Load("DataTable/ConfigDailyMission", configDailyMission, 1);
  // Converted as a single object, not as a list of rows, so the template does not apply.
  configTalentData = Resources::I().Table("DataTable/ConfigTalentData").As<ConfigTalentData>();
}

}  // namespace ember
