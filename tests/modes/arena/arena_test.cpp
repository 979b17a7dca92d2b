/*
 * Walks through the arena's menus, from the conditions for entering each mode to the choice of
 * opponents, the picking of a team, and the rewards after a win. Open sets the campaign progress
 * and shows the arena view; the tests then tap buttons by name and read the texts, the stored team
 * and the player's balances. A team lives partly in the preferences and partly in GameManager,
 * with -1 for an empty slot, so StoredTeam gathers it into one value. Tests that need data in
 * place beforehand boot the game themselves, and Open then leaves it running.
 */
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/current_user.h"
#include "support/result_test.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Arena : public ResultTest {
 protected:
  void Open(int totalLevel, bool is3vs3 = true) {
    if (!IsRunning()) BootToBareMenu();
    // The progress is given as one running count: 2 * kLevelsPerChapter + 3 becomes chapter 2,
    // level 3, both counted from 0.
    Data().MapCurrent = totalLevel / kLevelsPerChapter;
    Data().LevelCurrent = totalLevel % kLevelsPerChapter;
    ViewManager::SwitchView(ViewIndex::ArenaView, ArenaParams(is3vs3));
    Wait(1);
  }

  std::string MessageAfter(std::string_view button) {
    Tap(button);
    Wait(0.5f);
    std::string message = TextOf("msg");
    // Closes the message again, so that the next tap reaches the view beneath it.
    Back();
    return message;
  }

  static void Unlock(std::initializer_list<int> heroes) {
    for (const int hero : heroes) HeroRecord(hero).setUnlocked();
  }

  static std::array<int, 3> StoredTeam() {
    return {Prefs().GetInt("player.current"), GameManager::I().player2, GameManager::I().player3};
  }

  static int Lives() { return CurrentUser::main().lifeSystem.LifeCurrent; }
};

TEST_F(Arena, BothModesWaitForTheCampaign) {
  Open(9, false);
  EXPECT_THAT(MessageAfter("OnNextTournament"), HasSubstr("10"));
  Open(14);
  EXPECT_THAT(MessageAfter("OnNext3vs3"), HasSubstr("15"));
  Open(10, false);
  Tap("OnNextTournament");
  Until("TounamentView");
}

TEST_F(Arena, SuggestsTheNextTrioAndKeepsTheLaterOnesLocked) {
  BootToBareMenu();
  // Chapters 0 and 1 are won at difficulty 0, so the suggestion is the third trio, shown as "3 "
  // because the title counts from 1.
  for (const int map : {0, 1}) Data().SetCompletedMap3vs3(map, 0);
  Open(3 * kLevelsPerChapter);
  EXPECT_THAT(TextOf("txtTitle3vs3"), StartsWith("3 "));
  ExpectShown("objTicket");
  Tap("btnNextBoss");
  EXPECT_EQ(MessageAfter("OnNext3vs3"), "Defeat the last boss of chapter 4 first");

  Tap("btnNextDif");
  // At the higher difficulty the title goes to the second trio, which has been won in easy mode;
  // the one after it has not, hence the refusal.
  EXPECT_THAT(TextOf("txtTitle3vs3"), StartsWith("2 "));
  Tap("btnNextBoss");
  EXPECT_EQ(MessageAfter("OnNext3vs3"), "Win in easy mode first");

  Tap("btnPreBoss");
  Tap("OnNext3vs3");
  const GameManager& game = GameManager::I();
  EXPECT_THAT((std::array{game.npc, game.npc2, game.npc3}), ElementsAre(9, 10, 11));
  EXPECT_EQ(game.dif.Get(), 1);
  EXPECT_EQ(PlayState::I().MapSelected, 1);
}

TEST_F(Arena, AFightTakesThreeHeroesAndTwentyLives) {
  Open(kLevelsPerChapter);
  Data().OnLoseTournament();  // A bracket that is over has no round to name.
  // Hero 0 is available from the start, so this makes two, one short of a team.
  Unlock({1});
  Tap("OnNext3vs3");
  ExpectText("txtTitle", "PICK YOUR TEAM");
  EXPECT_EQ(MessageAfter("OnNext"), "Unlock 3 heroes to play!");
  Unlock({2});
  Back();
  Tap("OnNext3vs3");
  // Three heroes are unlocked by now, but the team still has empty slots, which gives a different
  // refusal.
  EXPECT_EQ(MessageAfter("OnNext"), "not enought hero to continue");

  Tap("OnClickHeroCard(0)");
  Tap("OnClickHeroCard(1)");
  // Brings the lives to exactly 19, one below the price; the single life added later is then
  // enough and leaves 0.
  CurrentUser::main().lifeSystem.AddLife(19 - Lives());
  Tap("OnNext");
  ExpectShown("PopupLife");
  Back();
  CurrentUser::main().lifeSystem.AddLife(1);
  Tap("OnNext");
  EXPECT_EQ(Lives(), 0);
  Until("PrepareFightView");
}

TEST_F(Arena, CardsFillTheFirstEmptySlotAndNoHeroFillsTwo) {
  // Stored before the game boots, this puts hero 0 in the second slot as well as the first; the
  // duplicate must be gone when the team is shown.
  SetPref("player.current2", 0);
  Open(kLevelsPerChapter);
  Unlock({1, 2, 13});  // By rank the cards are 13, 1, 2 and 0.
  Tap("OnNext3vs3");
  EXPECT_THAT(StoredTeam(), ElementsAre(0, -1, -1));

  struct Step {
    const char* tap;
    std::array<int, 3> team;
  };
  // Card 1 changes nothing while the team is full, but fills the first slot once that is empty.
  // Card 3 is hero 0, who is already in the team, so tapping it takes the hero out. OnBtnChange
  // empties the slot it names.
  for (const Step& step : {Step{"OnClickHeroCard(0)", {0, 13, -1}}, Step{"OnClickHeroCard(2)", {0, 13, 2}},
                           Step{"OnClickHeroCard(1)", {0, 13, 2}}, Step{"OnBtnChange(2)", {0, 13, -1}},
                           Step{"OnClickHeroCard(3)", {-1, 13, -1}}, Step{"OnClickHeroCard(1)", {1, 13, -1}},
                           Step{"OnBtnChange(0)", {-1, 13, -1}}}) {
    Tap(step.tap);
    EXPECT_EQ(StoredTeam(), step.team) << step.tap;
  }

  GameManager::I().cachePlayerStory = 2;
  Back();
  // Leaving the screen brings back the hero kept for the story, although the first slot was just
  // emptied.
  EXPECT_EQ(GameManager::I().player.Get(), 2);
}

TEST_F(Arena, OnlyTheFirstWinPaysATicketAndAReplayTakesTheNewTeam) {
  BootToBareMenu();
  Unlock({1, 2, 13});
  StartFight(*this, {.mode = GameMode::MODE_3VS3, .opponents = {15, 16, 17}, .chapter = 2});
  WinTeamFight(*this);
  Until("OnNothank");
  ExpectText("txtGetCoin", "3000");
  Tap("OnNothank");
  Tap("OnReplay");
  // Emptying the first slot makes it the first free one, so card 0, hero 13, lands there and leads
  // the new team.
  Tap("OnBtnChange(0)");
  Tap("OnClickHeroCard(0)");
  Tap("OnNext");
  Until("PrepareFightView");
  EXPECT_EQ(Data().ticket_spin(), 1);
  EXPECT_EQ(Data().zeni() + Data().diamond(), 0);

  Until("menuBtn");
  EXPECT_THAT(StoredTeam(), ElementsAre(13, 1, 2));
  EXPECT_EQ(GameManager::I().npc, 15);
  WinTeamFight(*this);
  Wait(3);
  EXPECT_EQ(Data().ticket_spin(), 1);
  // The replay pays in diamonds instead: 150 for each unit of the reward count of chapter 2 at
  // difficulty 0.
  EXPECT_EQ(Data().diamond(), 150 * Data().Get3vs3RewardCount(2, 0));
}

}  // namespace
}  // namespace ember
