// A fight from its set-up to the screen that follows it.
#include <set>

#include "battle/battle_test.h"
#include "battle/map_info.h"
#include "core/game_manager.h"
#include "core/scene_index.h"
#include "data/data_manager.h"
#include "driver/reference_player.h"
#include "engine/base/time.h"
#include "ui/messages.h"
#include "ui/view_index.h"

namespace ember {
namespace {

class Course : public BattleTest {
 protected:
  // The screen that follows need not be able to stand on a fight that was started directly.
  ViewIndex LeaveFor() {
    // Stops at the load and reads which view was chosen, without waiting for that view to appear.
    Until("LoadMainMenu");
    return GameManager::I().defaultViewIndex;
  }
};

// Follows the clock through the intro, the fight, a pause and the return from it.
TEST_F(Course, TheClockRunsOnlyFromTheBannerOnAndNotInThePause) {
  LoadFight(*this, {.mode = GameMode::TRANING});
  Wait(5);
  Back();
  // This early press of the back key must not pause, and the fight has not begun yet either.
  EXPECT_FALSE(Battle().isFighting || Battle().pause);
  Wait(1.2f);
  // With 1.2 seconds waited, the clock must have started 0.05 to 0.35 seconds after the key. Had
  // it counted the 5 seconds before, it would stand above 6.
  EXPECT_NEAR(Battle().fightTime, 1, 0.15);

  Back();
  Until("PauseView");
  const float time = Battle().fightTime;
  const Vec2 place = Foe().Position();
  Wait(2);
  // Compared exactly, because not a single step of the fight may run during the pause.
  EXPECT_EQ(Battle().fightTime, time);
  EXPECT_EQ(Foe().Position(), place);

  Back();
  Wait(1);
  ExpectHidden("PauseView");
  // The clock goes on from where it stood; the 2 seconds of the pause are not added.
  EXPECT_NEAR(Battle().fightTime, time + 1, 0.1);
}

TEST_F(Course, TheFirstChapterHasOneStageAndOnlyCampaignBossesHaveTheirUltra) {
  struct Case {
    GameMode mode;
    int level;
    bool locked;
  };
  // Level 3 of VERSUS has the lock and level 4 has not, while the other two modes leave the ultra
  // open even at level 3.
  for (const Case& c : {Case{GameMode::VERSUS, 3, true}, Case{GameMode::VERSUS, 4, false},
                        Case{GameMode::MODE_3VS3, 3, false}, Case{GameMode::SURVIVAL, 3, false}}) {
    LoadFight(*this, {.mode = c.mode, .level = c.level});
    EXPECT_EQ(Foe().LockUltraSkill, c.locked) << ToInt(c.mode) << " " << c.level;
    EXPECT_EQ(Battle().currentMap->GetNode().name, "Map1");
    Wait(1);
  }
  // The set keeps each stage name once, so more than one entry after four fights proves that
  // chapter 1 varies its stage.
  std::set<std::string> stages;
  for (int fight = 0; fight < 4; ++fight) {
    LoadFight(*this, {.chapter = 1});
    stages.insert(Battle().currentMap->GetNode().name);
    Wait(1);
  }
  EXPECT_GT(stages.size(), 1u);
}

// Each case wins one level and checks the stored result, the stars and the gain in talent slots.
TEST_F(Course, ACampaignWinIsStoredAtOnceWithItsStarsAndTalentSlot) {
  struct Case {
    int chapter, level;
    bool slow, hurt, completed;
    int slots;
  };
  // Levels 0-4 and 2-0 bring a slot and 0-3 brings none. Level 2-1 is marked as completed
  // beforehand, so this win is a repeat and brings none either.
  for (const Case& c : {Case{0, 3, false, false, false, 0}, Case{0, 4, true, false, false, 1},
                        Case{2, 0, false, true, false, 1}, Case{2, 1, false, false, true, 0}}) {
    SCOPED_TRACE(fmt::format("level {}-{}", c.chapter, c.level));
    Begin({.chapter = c.chapter, .level = c.level});
    DataManager& data = DataManager::I();
    if (c.completed) data.SetCompletedLevel(c.level, 0, c.chapter);
    // Taken after the level may have been marked, so that the difference below counts this win
    // alone.
    const int slots = data.talentData.upgradeSlot;
    // A clock at 180 seconds costs the second star, and half the health costs the third.
    if (c.slow) Battle().fightTime = 180;
    if (c.hurt) Hero().SetHP(Hero().maxHP / 2);
    Foe().SetHP(0);
    Gui().ActEndFight(true);

    // Read with no wait after the end of the fight, which shows that the win does not depend on
    // the win screen coming up.
    const WinCache win = data.GetCacheLevelWin();
    EXPECT_TRUE(win.isWin && win.map == c.chapter && win.level == c.level);
    EXPECT_THAT(win.isStars, testing::ElementsAre(true, !c.slow, !c.hurt));
    EXPECT_EQ(data.talentData.upgradeSlot - slots, c.slots);
    Wait(3.5f);
    ExpectShown("winImg");
    Back();
    EXPECT_FALSE(Battle().pause);
  }
}

TEST_F(Course, ATournamentDefeatGoesStraightBackToTheBracket) {
  Adverts(AdvertPlan::None);
  Begin({.mode = GameMode::TOURNAMENT});
  DataManager::I().ResetTournamentData();
  // With the revives used up, the defeat leads on to the lose screen instead of an offer to
  // continue.
  SpendTheRevive();
  Hero().SetHP(0);
  Until("loseImg");
  EXPECT_EQ(LeaveFor(), ViewIndex::TournamentView);
  EXPECT_EQ(DataManager::I().tournamentData.roundCurrent, TournamentData::kLost);
}

TEST_F(Course, LeavingFromThePauseReturnsToTheModeAndForfeitsATournament) {
  Adverts(AdvertPlan::None);
  for (const auto& [mode, view] : {std::pair{GameMode::VERSUS, ViewIndex::SelectMapView},
                                   {GameMode::MODE_3VS3, ViewIndex::ArenaView},
                                   {GameMode::TOURNAMENT, ViewIndex::TournamentView}}) {
    Begin({.mode = mode});
    // Each round starts from a fresh bracket, so the IsOver check below sees just what leaving
    // this fight did.
    DataManager::I().ResetTournamentData();
    Tap("OnPause");
    Tap("OnExit");
    Hero().OnDead();  // A blow that was on its way offers no revive behind the curtain.
    EXPECT_EQ(LeaveFor(), view);
    // The pause must not leave its time scale behind for the next screen.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(DataManager::I().tournamentData.IsOver(), mode == GameMode::TOURNAMENT);
    Quit();
  }
}

TEST_F(Course, ADialogOverThePauseTakesTheBackKey) {
  Begin();
  Tap("OnPause");
  Until("PauseView");
  ShowMessage("Hello");
  Until("MessageDialog");
  Back();
  Wait(1);
  ExpectHidden("MessageDialog");
  // One press closes the message alone. Had it reached the pause view as well, the fight would be
  // running again.
  EXPECT_TRUE(Battle().pause);
}

TEST_F(Course, InSurvivalTheNextOpponentTakesTheFallenOnesPlace) {
  Begin({.mode = GameMode::SURVIVAL});
  // A Ref turns null when its object is destroyed, which is how the wait below notices that the
  // first opponent has gone.
  const Ref<BaseCharacter> first = &Foe();
  first->SetHP(0);
  Until(
      "the first opponent to go", [&] { return !first; }, 10);
  EXPECT_FALSE(Gui().HasEnded());
  // The hero must be pointed at the newcomer; the old opponent no longer exists.
  EXPECT_EQ(Hero()._oppenent, &Foe());
  EXPECT_NE(Foe().stateID(), StateID::NullStateID);
}

TEST_F(Course, TheReferencePlayerBeatsTheGentlestOpponent) {
  StartFight(*this);
  Play("fight");
  // The end of the fight alone would not do, since the hero could have lost it.
  EXPECT_TRUE(Foe().isDead());
}

TEST_F(Course, TheReferencePlayerUsesEveryMove) {
  StartFight(*this, {.mode = GameMode::MODE_3VS3, .heroLevel = 9, .aiLevel = 4});
  SpendTheRevive();
  std::set<StateID> used;
  // Notes the hero's state and refills both fighters until the clock reaches 240, which leaves
  // time for every move. After that the damage stays, so the fight can end.
  beforeStep = [&] {
    used.insert(Hero().stateID());
    if (Battle().fightTime < 240 && Battle().isFighting) {
      Hero().SetHP(Hero().maxHP);
      Foe().SetHP(Foe().maxHP);
    }
  };
  ReferencePlayer(*this).Fight();
  // Walks the state numbers from idle to ultra, so a state added between those two must be reached
  // as well.
  for (int state = ToInt(StateID::IdleStateID); state <= ToInt(StateID::UlTraMoveStateID); ++state)
    EXPECT_TRUE(used.count(StateID{state})) << "state " << state;
}

// No input is sent, so the opponent has to win by itself within the limit of 300.
TEST_F(Course, AnIdlePlayerLoses) {
  StartFight(*this);
  SpendTheRevive();
  Until(
      "the end", [] { return Gui().HasEnded(); }, 300);
  EXPECT_TRUE(Hero().isDead());
}

}  // namespace
}  // namespace ember
