#include "content/fighter_check.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/fighter_tools.h"
#include "data/config_data_manager.h"
#include "engine/resources/record.h"
#include "engine/resources/resources.h"

#include "support/game_test.h"

namespace ember {
namespace {

using FighterData = GameTest;

TEST_F(FighterData, TheCheckNamesWhatIsMissing) {
  AddFile("tables/CharacterInfo/Hero/heroes.json", R"({"define": {
    "H0": {"extends": "CharacterInfo/AI_E1", "animIdle": "Snooze",
           "ultraMoveData": {"useDataWithRankUp": true, "anims": ["Block"]}},
    "H1": {"extends": "CharacterInfo/AI_E1", "normalMoveData": {"projectile": {"template": ""}}},
    "H2": {"extends": "CharacterInfo/AI_E1", "ID": 2, "hitDataList": {"UPPERCUT": {"dame": 1, "stunTime": 1}}}}})");
  AddFile("skeletons/fighters/blows.json", R"({"animations": {"Atk_Combo_0": {"keys": [{"t": 0}]}}})");
  LaunchWithoutScene();
  CheckFighters();
  for (const char* error :
       {"H0: lacks the animation 'Snooze'", "H0: lacks an entry of ultraMoveData.anims for rank-up 1",
        "H0: lacks the event 'Hit' in the animation 'Atk_Combo_0'", "H1: has the ID 0",
        "H1: lacks a template for normalMoveData.projectile", "UPPERCUT", "Hero/H3"})
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(error)));
  errors.clear();
}

TEST_F(FighterData, AComboStepStrikesBeforeItCanBeFollowed) {
  nlohmann::json fighter = nlohmann::json::parse(*host.content.Read("tables/CharacterInfo/Fighter.json"));
  fighter["atkData"][2]["changeTime"] = 0.01;
  AddFile("tables/CharacterInfo/Fighter.json", fighter.dump());
  LaunchWithoutScene();
  CheckFighters();
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("H0: combo step 2 strikes at")));
  EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr("combo step 1"))));
  errors.clear();
}

TEST_F(FighterData, TheFightersOfAnAnimationAreListedByMove) {
  nlohmann::json heroes = nlohmann::json::parse(*host.content.Read("tables/CharacterInfo/Hero/heroes.json"));
  heroes["define"]["H0"].merge_patch(nlohmann::json::parse(R"({"ultimateMoveData": {"anim": "Spin"},
      "ultraMoveData": {"useDataWithRankUp": true, "anims": ["Spin", "Block", "Spin"]}})"));
  AddFile("tables/CharacterInfo/Hero/heroes.json", heroes.dump());
  LaunchWithoutScene();
  EXPECT_THAT(FightersUsingAnimation("Spin"), testing::StartsWith("H0_kame/H0_ultras/H0_ultras/"));
  EXPECT_EQ(FightersUsingAnimation("Nothing plays this"), "");
}

// The heroes' file is copied aside, so that the stamp writes there.
TEST_F(FighterData, TheBalanceOfARankIsStampedIntoItsHeroes) {
  LaunchWithoutScene();
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "stamped_heroes";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "heroes.json") << Resources::I().ReadFile("tables/CharacterInfo/Hero/heroes.json");
  const nlohmann::json balance = nlohmann::json::parse(R"([
    {"rank": "D", "hp": 999, "hits": [101, 102, 103]},
    {"rank": "D", "hp": 5, "hits": [1, 1, 1]},
    {"rank": "SSS", "hp": 7, "hits": []}])");

  const auto& records = Tables().configHeroData.records;
  const auto startsAtD = [](const HeroDataRecord& hero) { return hero.ranks.at(0) == ERank::D; };
  EXPECT_EQ(StampHeroBalance(Record(balance, "balance"), folder),
            std::count_if(records.begin(), records.end(), startsAtD));
  ASSERT_TRUE(startsAtD(records.at(0)));
  ASSERT_FALSE(startsAtD(records.at(1)));
  std::ifstream in(folder / "heroes.json");
  const nlohmann::json heroes = nlohmann::json::parse(in)["define"];
  EXPECT_EQ(heroes["H0"]["maxHP"], 999);
  EXPECT_EQ(heroes["H0"]["hitDataList"]["ATK_COMBO_1"]["dame"], 101);
  EXPECT_EQ(heroes["H0"]["hitDataList"]["ATK_COMBO_3"]["dame"], 103);
  EXPECT_EQ(heroes["H0"]["energy"]["extends"], "CharacterInfo/Energy/Fire");
  EXPECT_EQ(heroes["H1"]["maxHP"], 370);
  EXPECT_FALSE(heroes["H1"].contains("hitDataList"));
}

}  // namespace
}  // namespace ember
