/*
 * Lays faulty tables and skeletons over the game's content, runs CheckFighters and looks for the
 * matching messages in `errors`. The files are added before the launch.
 */
#include "content/fighter_check.h"

#include <nlohmann/json.hpp>

#include "support/game_test.h"

namespace ember {
namespace {

using FighterData = GameTest;

TEST_F(FighterData, TheCheckNamesWhatIsMissing) {
  // H0 names an animation that does not exist and lists one ultra animation where rank-up 1 needs
  // another, H1 has an empty template, and H2 uses an unknown hit slot. H3 has no entry here, and
  // that must be reported too.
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
  // Only this value is spoilt, in a copy of the real table. Entries count from 0, so the message
  // names step 2, and step 1 must stay unmentioned.
  fighter["atkData"][2]["changeTime"] = 0.01;
  AddFile("tables/CharacterInfo/Fighter.json", fighter.dump());
  LaunchWithoutScene();
  CheckFighters();
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("H0: combo step 2 strikes at")));
  EXPECT_THAT(errors, testing::Not(testing::Contains(testing::HasSubstr("combo step 1"))));
  errors.clear();
}

}  // namespace
}  // namespace ember
