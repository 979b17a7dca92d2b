/*
 * Pins the numbers behind HP, KI, damage and speed for heroes, for campaign opponents and for
 * tournament opponents. The inputs are small hand-made records, while the rest comes from shared
 * state such as the selected chapter and level, the difficulty, the tutorial flag, ranks and
 * talents. The formulas read that state when they are called, so the tests change it between calls
 * and expect new results from the same record.
 */
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "fight/fight_test.h"

namespace ember {
namespace {

class Formulas : public GameTest {
 protected:
  Formulas() { BootToBareMenu(); }

  static void At(int chapter, int level, int difficulty) {
    PlayState::I().MapSelected = chapter;
    PlayState::I().LevelSelected = level;
    GameManager::I().dif = difficulty;
  }
};

TEST_F(Formulas, AHeroGrowsWithLevelRankAndTalents) {
  const CharacterInfo hero{.maxHP = 1000, .moveSpd = {300, 400}, .hitDataList = {{.dame = 10}, {.dame = 20}}};
  // A reference into the hero's own list, so the same blow can be measured before and after the
  // rank goes up.
  const HitData& hit = hero.hitDataList.front();
  EXPECT_EQ(hero.getMaxHP(0), 1000);
  EXPECT_EQ(hero.getMaxHP(2), 1240);
  EXPECT_EQ(hero.getMaxHP_NextRank(2), 1860);
  EXPECT_EQ(hit.getDamage(5, 0), 26);
  EXPECT_EQ(hit.getDamage_NextRank(5, 0), 34);
  EXPECT_EQ(hero.totalDamage(0), 45);
  EXPECT_EQ(hero.totalMoveSpeed(10), 550);

  // What was forecast for the next rank now becomes the current value: 1860 HP and 34 damage.
  // STRENGTH adds to the HP on top of that but leaves the damage alone.
  HeroRecord(0).OnUpRank();
  for (const ETalent talent : {ETalent::STRENGTH, ETalent::ENERGY}) DataManager::I().UpgradeTalent(talent);
  EXPECT_EQ(hero.getMaxHP(2), 1860 + TalentValue(ETalent::STRENGTH));
  EXPECT_EQ(hero.getMaxKI(), HeroRecord(0).rankup.MAX_KI[1] + TalentValue(ETalent::ENERGY));
  EXPECT_EQ(hit.getDamage(5, 0), 34);

  // In the tutorial the KI is 300, whatever rank and talents would give.
  PlayState::I().isTutorial = true;
  EXPECT_EQ(hero.getMaxKI(), 300);
}

TEST_F(Formulas, TheComputersHPFollowsTheCampaign) {
  struct Case {
    int chapter, level, difficulty, base, expected;
  };
  // The first case ignores both the base of 900 and the difficulty and gives 100, while one level
  // later the same base is kept whole. Difficulty 1 turns a base of 50 into 200 at that level.
  for (const Case& c : {Case{0, 1, 1, 900, 100}, Case{0, 2, 0, 900, 900}, Case{0, 2, 1, 50, 200},
                        Case{0, 5, 0, 50, 112}, Case{0, 4, 0, 101, 222}, Case{2, 1, 1, 101, 4898}}) {
    At(c.chapter, c.level, c.difficulty);
    EXPECT_EQ(CharacterInfo{.maxHP = c.base}.getMaxHP_NPC(), c.expected) << c.chapter << "-" << c.level;
  }
  At(-1, -1, 0);
  PlayState::I().isTutorial = true;
  EXPECT_EQ(CharacterInfo{.maxHP = 50}.getMaxHP_NPC(), 400);
}

TEST_F(Formulas, TheComputersDamageAndKIFollowTheCampaign) {
  At(1, 4, 0);
  EXPECT_EQ(HitData{.dame = 20}.getDamage_NPC(), 168);
  EXPECT_EQ(CharacterInfo{}.getMaxKI_NPC(), 200);
  At(1, 4, 1);
  // Five times the 168 of difficulty 0 at the same level.
  EXPECT_EQ(HitData{.dame = 20}.getDamage_NPC(), 840);
  At(9, 0, 0);
  EXPECT_EQ(CharacterInfo{}.getMaxKI_NPC(), 400);
}

using Tournament = FightTest;

TEST_F(Tournament, TheComputerIsMeasuredAgainstThePlayer) {
  Begin({.mode = GameMode::TOURNAMENT});
  EXPECT_EQ(Foe().maxHP, Hero().maxHP * 3 / 2);
  const CharacterInfo& foe = Foe().currentPowerData();
  // Changing the round is enough to raise the foe from one and a half times the hero's HP to three
  // times, since the getters look the round up on each call.
  DataManager::I().tournamentData.roundCurrent = 3;
  EXPECT_EQ(foe.getMaxHP_NPC(), Hero().maxHP * 3);
  EXPECT_EQ(foe.getMaxKI_NPC(), 300);
  EXPECT_EQ(foe.getMoveSpeed_X_NPC(), 350);
  EXPECT_EQ(HitData{.dame = 20}.getDamage_NPC(), 105);
  DataManager::I().tournamentData.roundCurrent = TournamentData::kLost;
  EXPECT_EQ(HitData{.dame = 20}.getDamage_NPC(), 30);
}

}  // namespace
}  // namespace ember
