/*
 * Checks how table rows and the player's stored progress combine into ranks, costs and bonuses,
 * and how lookups treat missing keys. A hero row defined here replaces the second hero, and its
 * progress lives in preferences under its own key. Tests therefore change the hero through its
 * methods or by writing preferences, and read the result from the same record.
 */
#include <nlohmann/json.hpp>

#include "core/play_state.h"
#include "engine/resources/resources.h"
#include "support/data_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

// Reads the tables with one hero of the test's own in place of the second, so that balancing cannot move the figures.
class HeroTable : public DataTest {
 protected:
  // Wraps the members in a complete JSON object and reads it as row 1. Errors in the row come out
  // as exceptions, which the rejection test relies on.
  static HeroDataRecord Read(std::string_view members) {
    const auto json = nlohmann::json::parse(fmt::format(R"({{"name": "Test", "saveKey": "test.", {}}})", members));
    HeroDataRecord hero;
    hero.Read(Record(json, "hero"), 1);
    return hero;
  }

  // Refers to the row inside the table, so game code that looks up hero 1 sees the same data. It
  // is const because progress goes to the preferences and not into the record. The base fixture is
  // constructed first, so the table exists by then.
  const HeroDataRecord& hero = ConfigDataManager::I().configHeroData.records[1] = Read(R"(
      "ranks": ["C", "B", "A"], "MaxLevel": 29, "MaxLevel_UpRank": 20, "spriteLocked": "dark", "feature_atlevel": [
        {"Level_Require": 2, "idOption": "HP", "percent": 0.25},
        {"Level_Require": 3, "idOption": "HP", "percent": 0.5, "isAllHeroes": true},
        {"Level_Require": 3, "idOption": "KI", "percent": 0.125}])");
};

TEST_F(HeroTable, AHeroFollowsItsStoredProgress) {
  EXPECT_EQ(hero.getSprite(false), "dark");
  EXPECT_EQ(hero.getSprite(true), "portraits/h1_0");
  EXPECT_FALSE(hero.isShowUpgrade());

  hero.setUnlocked();
  hero.OnUpRank();
  hero.AddLevel();
  // The save key already ends in a dot, hence the two dots before rankuped. The spelling has to
  // stay, as stored progress is found by it.
  Play("expect pref test.unlock 1\n expect pref test..rankuped 1\n expect pref test.level 1");
  EXPECT_EQ(hero.getSkin(), "h1_1");
  EXPECT_EQ(hero.GetKI_RankCurrent(), 200);
  EXPECT_EQ(hero.IDStoneRequire(), 2);
  EXPECT_TRUE(hero.isShowRankup());

  // Both numbers lie beyond the row and are held to its limits: rank A as the last of three, and
  // level 29. At the top there is no next avatar, so the name is empty.
  Prefs().SetInt("test..rankuped", 7);
  Prefs().SetInt("test.level", 400);
  EXPECT_EQ(hero.getRank(), ERank::A);
  EXPECT_EQ(hero.getLevel(), 29);
  EXPECT_EQ(hero.OnGetAvatarRankNext(), "");

  PlayState::I().isTutorial = true;
  // The tutorial overrides the stored progress: level 20 in place of 29, and the portrait of the
  // starting rank.
  EXPECT_EQ(hero.getLevel(), 20);
  EXPECT_EQ(hero.getSprite2(true), "portraits/h1_0");
}

TEST_F(HeroTable, CostsFollowRankAndLevel) {
  Prefs().SetInt("test.level", 7);
  EXPECT_EQ(UpgradeCosts().GetCostUpgrade(1).GetCoin().value, 9300);
  Prefs().SetInt("test.level", 20);
  EXPECT_EQ(UpgradeCosts().GetFragmentUpgrade(1), 4);

  hero.OnUpRank();
  for (const auto& [currency, value] : {std::pair{CurrencyType::GEM, 1500},
                                        {CurrencyType::TICKET_SPIN, 10},
                                        {CurrencyType::FRAGMENT, 30},
                                        {CurrencyType::ADS, 5},
                                        {CurrencyType::ZENIE, 77}}) {
    const ConfigUpgradeHeroRecord costs{.gem_unlock = {{}, {0, 77, currency}}};
    // ZENIE returns the row's own 77, while the other four currencies answer with amounts that
    // ignore it.
    EXPECT_EQ(costs.GetGemUnlock(1).value, value);
  }
}

TEST_F(HeroTable, LevelFeaturesCountOnceReachedAndSharedOnesForEveryHero) {
  const auto bonuses = [] {
    const auto hp = HeroDataRecord::Option::HP;
    // Hero 1 owns the features and comes first; hero 0 can gain from the shared one alone.
    return std::array{Game().GetValueBonus(1, 100, hp), Game().GetValueBonus(0, 100, hp)};
  };
  EXPECT_THAT(bonuses(), ElementsAre(0, 0));
  hero.AddLevel();
  EXPECT_THAT(bonuses(), ElementsAre(25, 0));
  hero.AddLevel();
  // Levels count from zero, so the second AddLevel reaches Level_Require 3. Hero 1 then has 25 and
  // 50 percent of 100, hero 0 just the shared 50. The KI feature of the same level does not add to
  // HP.
  EXPECT_THAT(bonuses(), ElementsAre(75, 50));
}

TEST_F(HeroTable, ARowThatWouldFailLaterIsRejectedAtOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("ranks": ["D"], "MaxLevel": 9, "MaxLevel_UpRank": 10)", "2 entries in 'ranks'"},
      {R"("ranks": ["D"], "MaxLevel": 9, "MaxLevel_UpRank": 0, "useLevelDataWithRank": true)", "levelDataWithRanks"},
      {R"("ranks": ["D"], "MaxLevel": 9, "MaxLevel_UpRank": 0, "isUnlockDefault": true)", "isUnlockDefault"}};
  // The message must name the member at fault, so that an editor of the table can find it.
  for (const auto& c : cases)
    EXPECT_THAT([&] { Read(c.first); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.second)));
}

TEST_F(DataTest, TalentsGiveNothingOutsideTheirLevelsAndGetDearer) {
  const ConfigTalentData table{1000, 0.5f, {{"", ETalent::POWER, {1, 2}}}};
  // The talent has values for levels 0 and 1; -1 means not yet upgraded and 2 is past the end, and
  // both give 0.
  for (const auto& [level, value] : {std::pair{-1, 0}, {0, 1}, {1, 2}, {2, 0}})
    EXPECT_EQ(table.GetTalentValue(ETalent::POWER, level), value);
  EXPECT_EQ(table.GetTalentValue(ETalent::ENERGY, 0), 0);
  Data().talentData.upgradeCount = 3;
  // Each of the three earlier upgrades adds half the base price: 1000 * (1 + 3 * 0.5) = 2500.
  EXPECT_EQ(table.UpgradeCoin(), 2500);
}

TEST(DataTable, FindsRecordsByTheirKey) {
  const ConfigBattleMap table{{{1, "a"}, {2, "b"}, {2, "c"}, {2, "d"}, {2, "e"}, {5, "f"}, {8, "g"}}};
  EXPECT_EQ(table.GetRecord(2)->name, "b");
  EXPECT_EQ(table.GetRecord(3), nullptr);
  // For a repeated key the records come as c, b, d, e and not in table order, while GetRecord
  // gives the first, b. A missing key gives an empty list.
  for (const auto& [key, expected] : {std::pair{2, "cbde"}, {1, "a"}, {8, "g"}, {3, ""}}) {
    std::string names;
    for (const ConfigBattleMapRecord* record : table.GetRecords(key)) names += record->name;
    EXPECT_EQ(names, expected);
  }
}

}  // namespace
}  // namespace ember
