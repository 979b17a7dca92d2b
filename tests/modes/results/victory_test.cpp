/*
 * Wins campaign levels and checks what is paid, when it is paid and that nothing is paid twice,
 * even if the game is quit or killed on the way. Win stops at the offer to multiply the coins;
 * Finish answers it, closes the hero card if there is one and waits for the exits. Gems and stones
 * are there by the time of the offer, coins and fragments follow the answer, and the level is
 * stored on leaving.
 */
#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "fight/base_character.h"
#include "support/result_test.h"

namespace ember {
namespace {

class Victory : public ResultTest {
 protected:
  // Up to the offer to multiply the coins, without the lucky cards.
  void Win(int chapter, int level, const Action& before = {}) {
    StartFight(*this, {.chapter = chapter, .level = level});
    // Runs after the fight has begun and before it is won, so it can change the hero's health.
    if (before) before();
    // Without this node the win goes on to the popup and does not stop for the cards.
    InBattle("objLuckyCard").DestroyNow();
    WinFight();
    Until("PopupWin");
    Wait(2.5f);
  }

  void Finish(std::string_view button = "OnNoThank") {
    // Must be read before the tap, which moves on from the offer. A repeated win has no card to
    // close.
    const bool hasCard = IsShown("objHeroReward");
    Tap(button);
    if (hasCard) CloseHeroCard();
    Until("the exits", [this] { return IsShown("btnHome"); });
  }

  static int AllStones() {
    int sum = 0;
    for (int kind = 0; kind < kStoneKinds; ++kind) sum += Data().GetStone(kind);
    return sum;
  }
};

TEST_F(Victory, AFirstBossPaysEverythingOnceAndIsStoredOnLeaving) {
  Win(0, 4);
  const int coins = GameManager::I().GetCoinReward(4, 0);
  EXPECT_EQ(Data().diamond(), 5);
  EXPECT_EQ(AllStones(), 1);
  EXPECT_EQ(Data().zeni() + AllFragments(), 0);

  Adverts(AdvertPlan::Skip);
  Tap("OnX2");
  Wait(3);
  EXPECT_EQ(Data().zeni(), 0);
  Adverts(AdvertPlan::Watch);
  // Three quick presses on two buttons may be paid only once: 2 * coins in the end, not 3 or 4
  // times.
  PressAgain(InBattle("btnX2"));
  PressAgain(InBattle("btnX2"));
  PressAgain(InBattle("btnNoThank"));
  CloseHeroCard();
  Until("RatingDialog");
  Tap("OnYes");
  EXPECT_THAT(host.links, testing::SizeIs(1));
  ExpectSave("ratingCounter", 3);

  EXPECT_FALSE(Data().GetCompletedLevel(4, 0, 0));
  Tap("OnHome");
  Until("MenuView");
  EXPECT_TRUE(Data().GetCompletedLevel(4, 0, 0));
  EXPECT_EQ(Data().zeni(), 2 * coins);
  EXPECT_EQ(AllFragments(), 2);
  EXPECT_EQ(Data().StarReward, 3);
}

TEST_F(Victory, TheThirdWinWithoutAVideoTriplesAndARepeatedOnePaysOnlyCoinsTimesFive) {
  for (const int level : {0, 1, 2}) {
    Win(0, level);
    // Each win without a video raises the offer: x2 for the first two, x3 for the third.
    ExpectText("txtNext", level < 2 ? "x2" : "x3");
  }
  ExpectPref("tutorial_complete", 1);

  Win(0, 1);
  // Taken after the win and before the answer, so the differences below hold only what the answer
  // pays.
  const int coins = Data().zeni(), others = AllFragments() + AllStones(), stars = Data().StarReward;
  Finish("OnX2");
  EXPECT_EQ(Data().zeni() - coins, 5 * GameManager::I().GetCoinReward(1, 0));
  EXPECT_EQ(AllFragments() + AllStones(), others);
  EXPECT_EQ(Data().StarReward, stars);
  EXPECT_EQ(Data().LevelCurrent, 3);
}

TEST_F(Victory, TheLastLevelOpensTheNextChapterOnlyOnEasy) {
  struct Case {
    int dif, chapter, nextChapter, nextLevel;
  };
  BootToBareMenu();
  // Only the first row moves on, from chapter 2 to level 0 of chapter 3. Hard stays on its last
  // level, and so does easy in the last chapter.
  for (const Case& c : {Case{0, 2, 3, 0}, Case{1, 2, 2, 14}, Case{0, 9, 9, 14}}) {
    GameManager::I().dif = c.dif;
    Win(c.chapter, 14);
    const std::pair next(c.nextChapter, c.nextLevel);
    EXPECT_EQ(std::pair(PlayState::I().MapSelected, PlayState::I().LevelSelected), next);
    EXPECT_EQ(c.dif == 0 ? std::pair(Data().MapCurrent.Get(), Data().LevelCurrent.Get())
                         : std::pair(Data().MapHardCurrent.Get(), Data().LevelHardCurrent.Get()),
              next);
    EXPECT_EQ(Data().OnGetUnlockLevel(c.nextLevel, c.dif, c.nextChapter), 1);
  }
}

TEST_F(Victory, AFullBarOpensTheChestAndCountsOnFromNothing) {
  Win(0, 0, [] {
    BaseCharacter& hero = *InGameManager::I().playerP1;
    hero.SetHP(hero.maxHP / 2);  // Exactly half earns no star.
    // One short of a full bar. The win earns two stars: the first makes 15/15 and opens the chest,
    // the second counts as 1/15.
    Data().StarReward = 14;
  });
  Tap("OnNoThank");
  CloseHeroCard();
  Until("PopupShowReward");
  ExpectText("txtProgressStarReward", "15/15");
  DialogManager::Hide();
  Until("btnHome");
  ExpectText("txtProgressStarReward", "1/15");
  // The win itself gives one stone and two fragments, so anything above that came from the chest.
  EXPECT_GT(AllStones(), 1);
  EXPECT_GT(AllFragments(), 2);
  EXPECT_EQ(Data().GetStarLevel(0, 0, 0, 2), 0);
}

TEST_F(Victory, QuittingOnTheOfferStillPaysTheCoinsAndTheCard) {
  BootToMenu();
  Win(0, 0);
  const int coins = GameManager::I().GetCoinReward(0, 0);
  Quit();
  BootToMenu();
  EXPECT_EQ(Data().zeni(), coins);
  EXPECT_EQ(AllFragments(), 2);
  EXPECT_EQ(Data().StarReward, 3);
  EXPECT_TRUE(Data().GetCompletedLevel(0, 0, 0));
}

TEST_F(Victory, AKillBetweenTwoStarsCountsEachOnce) {
  BootToMenu();
  Win(0, 0);
  Tap("OnNoThank");
  CloseHeroCard();
  Until("the first star", [] { return Data().StarReward == 1; });
  // Stops the game with one star counted and two to go. The next start must add just those two and
  // not all three again.
  Kill();
  BootToMenu();
  EXPECT_EQ(Data().StarReward, 3);
}

TEST_F(Victory, TheUpgradeButtonLeadsToTheHeroes) {
  Win(0, 2);
  Finish();
  Tap("OnUpgrade");
  Until("ShopView");
}

TEST_F(Victory, TheSixthPopupOffersASaleUnlessItAsksForARating) {
  // The next win is the fifth popup, without a sale. The sixth asks for a rating, so the sale
  // waits for the one after it and the counter then returns to 0.
  SetPref("popupwin.counter", 4);
  Win(0, 3);
  Finish();
  EXPECT_FALSE(IsOnSale());

  Win(0, 4);
  Finish();
  Tap("OnNo");
  ExpectShown("MessageDialog");
  Back();
  EXPECT_EQ(Data().saveData.ratingCounter, 1);

  Win(0, 5);
  Finish();
  EXPECT_TRUE(IsOnSale());
  ExpectPref("popupwin.counter", 0);
}

}  // namespace
}  // namespace ember
