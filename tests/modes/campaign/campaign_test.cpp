/*
 * Drives the chapter map, level list and versus screen in a running game and checks what is open,
 * whom the player meets and what interrupts the way. The fixture boots to the menu; a test then
 * plants progress in the save, the preferences or PlayState, and only afterwards enters a view,
 * which reads that state as it opens. Calls count chapters and levels from zero, while the texts
 * on screen count from one.
 */
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/campaign_progress.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "modes/campaign/select_level_group.h"
#include "support/game_test.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

class Campaign : public GameTest {
 protected:
  void SetUp() override { BootToMenu(); }

  // Goes by way of EmptyView, so that a view which is already current is left and opened afresh.
  void Enter(ViewIndex view) {
    ViewManager::SwitchView(ViewIndex::EmptyView);
    Wait(0.2f);
    ViewManager::SwitchView(view);
    Wait(1);
  }
};

TEST_F(Campaign, ANewPlayerHasOnlyTheFirstLevelOnEasy) {
  Tap("OnStartGame");
  Tap("OnSelectDif(1)");
  Wait(0.5f);
  ExpectText("msg", Localized("Other.NotificationSelectMode"));
  EXPECT_EQ(GameManager::I().dif.Get(), 0);
  Back();
  ExpectText("txtProgress", "1/15");
  Tap("SelectMap(1)");
  Wait(0.5f);
  ExpectText("msg", Localized("Other.NotificationSelectMap"));
  Back();

  Tap("SelectMap(0)");
  Tap("OnSelectLevel(1)");
  Wait(0.5f);
  ExpectHidden("BoosterDialog");
  Tap("OnSelectLevel(0)");
  Until("BoosterDialog");
  Home();
}

TEST_F(Campaign, HardOpensEachChapterThatIsFinishedOnEasyTheLastIncluded) {
  // With chapter 2 finished, easy selects 3 and hard selects 2. With 9, the last, easy has nowhere
  // further to go and stays at 9.
  for (int finished : {2, 8, 9}) {
    StoreCampaignWin(kLevelsPerChapter - 1, 0, finished);
    Enter(ViewIndex::SelectMapView);
    Tap("OnSelectDif(0)");
    EXPECT_EQ(PlayState::I().MapSelected, std::min(finished + 1, 9));
    Tap("OnSelectDif(1)");
    EXPECT_EQ(PlayState::I().MapSelected, finished);
    EXPECT_EQ(DataManager::I().OnGetUnlockLevel(0, 1, finished), 1);
    EXPECT_EQ(DataManager::I().OnGetUnlockLevel(0, 1, finished + 1), 0);
  }
}

TEST_F(Campaign, TheMapOpensOnTheCurrentChapterWhenNoneIsSelected) {
  StoreCampaignWin(2, 0, 6);
  Enter(ViewIndex::SelectLevelView);
  ExpectText("txtNameView", "CHAPTER 7 - EASY");
  ExpectShown("objFxTarget");
  Tap("OnSelectLevel(3)");
  EXPECT_EQ(GameManager::I().npc, SelectLevelGroup::OpponentsOf(6)[3]);
  ExpectText("txtLevel", "Level 7-4");
}

TEST_F(Campaign, TheChapterPackIsOfferedOnceAtEachOfItsPlacesUntilItIsBought) {
  Prefs().SetInt("buy_pack_chap2", 1);
  struct Case {
    int map, level;
    bool offered;
  };
  // The rows share one game, so their order counts: the second repeats the first and expects
  // nothing, because that place has been used up.
  for (const Case& c : {Case{4, 0, true}, Case{4, 0, false}, Case{4, 5, false}, Case{0, 4, false}, Case{0, 5, true},
                        Case{0, 6, true}, Case{2, 0, false}}) {
    PlayState::I().MapSelected = c.map;
    PlayState::I().LevelSelected = c.level;
    Enter(ViewIndex::SelectLevelView);
    EXPECT_EQ(IsShown("PopupPackChap1"), c.offered) << "chapter " << c.map << ", level " << c.level;
    if (c.offered) Back();
  }
}

TEST_F(Campaign, EveryMapHasItsOwnBossesAndOnlyOrdinaryOpponentsBetweenThem) {
  constexpr int kSparringPartner = 34;
  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    const std::vector<int> rows = SelectLevelGroup::OpponentsOf(chapter);
    for (int level = 0; level < kLevelsPerChapter; ++level) {
      SCOPED_TRACE(testing::Message() << "chapter " << chapter << ", level " << level);
      // Each block of five levels has its own boss: chapter 5, level 9 gives 30 + 3 + 1 = 34, the
      // sparring partner, so 33 is expected instead.
      const int boss = 6 * chapter + 3 + level / 5;
      if (GameManager::I().isLevelBoss(level)) {
        EXPECT_EQ(rows[level], boss == kSparringPartner ? boss - 1 : boss);
      } else {
        // In each six rows the first three are ordinary. Row 13 has remainder 1 and quotient 2, so
        // it may appear from chapter 2 on.
        EXPECT_TRUE(rows[level] % 6 < 3 && rows[level] / 6 <= chapter) << rows[level];
      }
    }
  }
}

TEST_F(Campaign, TheMapsGuideHoldsThePlayerUntilTheFirstLevelIsPickedUnlessTheyArePastIt) {
  Prefs().SetInt("tutorial_campaign", 1);
  for (int visit = 0; visit < 2; ++visit) {  // The first is cut short.
    Enter(ViewIndex::SelectLevelView);
    // The guide outlasts the back key: a second later the hand must still be there.
    Back();
    Wait(1);
    ExpectShown("objHandTutorial");
  }
  Tap("OnSelectLevel(0)");
  ExpectPref("tutorial_campaign", 3);
  Back();

  Prefs().SetInt("tutorial_campaign", 1);
  // The stored win lies beyond the first level, so entering must end the guide although its
  // preference was put back to 1.
  StoreCampaignWin(1, 0, 0);
  Enter(ViewIndex::SelectLevelView);
  ExpectHidden("objHandTutorial");
  ExpectPref("tutorial_campaign", 3);
}

TEST_F(Campaign, TheVersusScreenAnnouncesABossAndLoadsTheBattleAfterItsTime) {
  StoreCampaignWin(3, 0, 0);
  Enter(ViewIndex::SelectLevelView);
  Tap("OnSelectLevel(4)");
  Tap("OnNext");
  Until("PrepareFightView");
  // The two waits bracket the loading time: not yet after 3.3 seconds, but by 3.8.
  Wait(3.3f);
  ExpectShown("skeletonBoss");
  ExpectHidden("VS");
  ExpectText("p2Name0", EnemyRecord(3).name_show);
  ExpectHidden("p2Char1");
  ExpectHidden("LoadBattle");
  Wait(0.5f);
  ExpectShown("LoadBattle");
  Until("InGameManager");
}

}  // namespace
}  // namespace ember
