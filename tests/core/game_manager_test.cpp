/*
 * Checks the rules that pick opponents, rewards and random draws. The fixture samples a draw
 * thousands of times, either to compare frequencies or to collect which results can occur at all.
 * Several tests replace the configuration tables with a few rows so that the expected figures
 * follow from the test itself. The last one replays a whole session on a chosen seed and compares
 * everything that was stored.
 */
#include <set>

#include "core/play_state.h"
#include "core/weighted_draw.h"
#include "support/data_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class Rules : public DataTest {
 protected:
  // With 4000 draws a share near 0.79 has a standard deviation of about 0.006, so the tolerance of
  // 0.03 used below is hardly ever missed by chance.
  static constexpr int kDraws = 4000;

  // How often each result came, as a fraction.
  static std::map<int, double> Shares(const std::function<int()>& draw) {
    std::map<int, double> shares;
    for (int i = 0; i < kDraws; ++i) shares[draw()] += 1.0 / kDraws;
    return shares;
  }

  // Lists what came up at least once; a result that is possible but very rare could be absent.
  static std::set<int> Results(const std::function<int()>& draw) {
    std::set<int> results;
    for (const auto& [result, share] : Shares(draw)) results.insert(result);
    return results;
  }
};

TEST(WeightedIndex, SkipsEmptyEntriesAndMayRunOffTheEnd) {
  const std::array weights{0, 1, 0, 3, 0};
  // The weights add up to 4. A fraction of 0.24 lands at 0.96, inside entry 1, while 0.25 lands
  // exactly on 1 and moves on to entry 3. A fraction of 1 reaches the total and finds no entry.
  for (const auto& [fraction, index] : {std::pair{0.f, 1}, {0.24f, 1}, {0.25f, 3}, {0.99f, 3}, {1.f, -1}})
    EXPECT_EQ(WeightedIndex(weights, fraction).value_or(-1), index) << fraction;
}

TEST_F(Rules, TheComputerGrowsStrongerWithChapterDifficultyAndRound) {
  struct Case {
    int chapter, dif, level;
  };
  for (const Case& c : {Case{-1, 0, 0}, Case{1, 0, 1}, Case{2, 1, 5}, Case{4, 0, 8}, Case{7, 1, 9}, Case{1, 1, 2}}) {
    PlayState::I().MapSelected = c.chapter;
    Game().dif = c.dif;
    // The level depends on the chapter and difficulty just set, so it is worked out anew for each
    // case.
    Game().SetEnemyAI();
    EXPECT_EQ(Game().GetEnemyAILevel(), c.level) << "chapter " << c.chapter;
  }
  Game().gameMode = GameMode::TOURNAMENT;
  // Each win moves the bracket on before the next reading: 5, 6, 6 and 9 for four rounds, then 2
  // after the fourth win.
  for (const int level : {5, 6, 6, 9, 2}) {
    EXPECT_EQ(Game().GetEnemyAILevel(), level);
    Data().OnWinTournament();
  }
  PlayState::I().isTutorial = true;
  // The mode is still TOURNAMENT here, so the tutorial takes precedence over it.
  EXPECT_EQ(Game().GetEnemyAILevel(), 3);
}

TEST_F(Rules, OnlyTheFirstWinOfALevelPaysInFull) {
  const auto rewards = [](int level) {
    return std::array{Game().GetCoinReward(level, 2), Game().GetGemReward(level, 2), Game().GetHeroReward(level, 2)};
  };
  EXPECT_THAT(rewards(3), ElementsAre(9100, 0, 2));
  EXPECT_THAT(rewards(4), ElementsAre(9300, 5, 2));
  Data().SetCompletedLevel(4, 0, 2);
  // A repeated win pays a tenth of the coins, 930 of 9300, and neither gems nor a hero.
  EXPECT_THAT(rewards(4), ElementsAre(930, 0, 0));
  // Completion is recorded per difficulty, so the same level pays in full again on the other one.
  Game().dif = 1;
  EXPECT_THAT(rewards(4), ElementsAre(9300, 5, 2));

  EXPECT_FALSE(Game().isFinalBoss(9));
  Game().gameMode = GameMode::TOURNAMENT;
  EXPECT_TRUE(Game().isLevelBoss(0) && Game().isFinalBoss(0));
}

TEST_F(Rules, AnArenaChapterPaysGemsThreeTimes) {
  int gems = 0;
  for (int win = 0; win < 100; ++win) gems += Game().GetGem3vs3Reward(2);
  // Of the 100 wins three pay 150 gems each and the other 97 pay nothing, so asking for the reward
  // also counts the claim.
  EXPECT_EQ(gems, 3 * 150);
}

TEST_F(Rules, ASurvivalRunMeetsNobodyTwiceAndPaysMoreAsItGoes) {
  // Six fighters less the player's own number 2 leave five opponents. ResetNewMatch picks the
  // first and the four NextEnemy calls the rest, after which the run must report its end.
  ConfigDataManager::I().configFighterNPC.records.resize(6);
  ConfigDataManager::I().configGameMode.records = {{.id = 6, .reward = 100}};
  Game().gameMode = GameMode::SURVIVAL;
  Game().gameDifficult = GameDifficult::MEDIUM;
  Game().player = 2;
  Game().ResetNewMatch();
  std::set<int> met{Game().npc};
  for (const int reward : {0, 50, 200, 400}) {
    EXPECT_FALSE(Game().CheckEndSurvivalMode());
    EXPECT_EQ(Game().GetZenieReward(), reward);
    Game().NextEnemy();
    met.insert(Game().npc);
  }
  EXPECT_TRUE(Game().CheckEndSurvivalMode());
  EXPECT_THAT(met, ElementsAre(0, 1, 3, 4, 5));
}

TEST_F(Rules, AModeWithoutARowInTheModeTablePaysNothing) {
  ConfigDataManager::I().configGameMode.records = {{.id = 4, .reward = 100}};
  Game().gameDifficult = GameDifficult::EASY;
  Game().gameMode = GameMode::TOURNAMENT;
  EXPECT_EQ(Game().GetZenieReward(), 100);
  Game().gameMode = GameMode::MODE_3VS3;
  // The table holds no row for this mode, which has to give 0 rather than fail.
  EXPECT_EQ(Game().GetZenieReward(), 0);
}

TEST_F(Rules, ABeginnerMostlyDrawsTheFirstHero) {
  const auto hero = [] { return Game().RandomHero(); };
  Data().AddFragment(0, 7, "test");
  // With seven fragments hero 0 still has 500 parts in 630, about 79 percent. The eighth fragment
  // ends the advantage and leaves one chance in fourteen.
  EXPECT_NEAR(Shares(hero)[0], 500.0 / 630, 0.03);
  Data().AddFragment(0, 1, "test");
  EXPECT_NEAR(Shares(hero)[0], 1.0 / 14, 0.03);
}

TEST_F(Rules, DrawsLeaveOutWhatThePlayerHas) {
  EXPECT_THAT(Results([] { return Game().RandomHeroConvert(5); }), testing::Not(testing::Contains(5)));

  const auto unlock = [] { return Game().RandomHeroUnlock(); };
  for (int hero = 0; hero < kHeroCount; ++hero)
    if (hero != 7) HeroRecord(hero).setUnlocked();
  EXPECT_THAT(Results(unlock), ElementsAre(7));
  HeroRecord(7).setUnlocked();
  // Once no hero is locked the draw still needs an answer, and it is hero 13 each time.
  EXPECT_THAT(Results(unlock), ElementsAre(13));

  const auto offer = [] { return Game().RandomSalePack(); };
  for (int pack = 0; pack < 10; ++pack) Prefs().SetInt(fmt::format("combo.pack{}", pack), 1);
  EXPECT_THAT(Results(offer), ElementsAre(0, 1, 2));
  Prefs().SetInt("combo.pack10", 1);
  Data().saveData.totalIapPurchased = 1;
  EXPECT_THAT(Results(offer), ElementsAre(1));
  Prefs().SetInt("OnBuyPackGem", 1);
  // With these purchases recorded no offer is left, which is reported as -1.
  EXPECT_THAT(Results(offer), ElementsAre(-1));
}

TEST_F(Rules, TwoRunsWithOneSeedEndInTheSameState) {
  const platform::DeviceTime start = host.time;
  const auto storedAfterRun = [&](std::uint64_t seed) {
    Renew(start, seed);
    Open();
    for (int fight = 0; fight < 3; ++fight) {
      Profile().lifeSystem.AddLife(-20);
      // Lets time pass with lives missing, so that clock-driven state takes part in the comparison
      // as well.
      Wait(2);
      Data().OnWinTournament();
      Data().AddFragment(Game().RandomHero(), 2, "test");
      Data().EarnStone(Game().RandomStoneEpic(), 1, "test");
    }
    Quit();
    return host.memory.values;
  };
  // Ends the fixture's own session, since each run renews the host and opens the game itself.
  Quit();
  const auto first = storedAfterRun(7);
  EXPECT_EQ(storedAfterRun(7), first);
  EXPECT_NE(storedAfterRun(8).at("tournament.data"), first.at("tournament.data"));
}

}  // namespace
}  // namespace ember
