/*
 * Checks what the main menu does when the player arrives, comes back or taps: locked features,
 * dialogs, badges and the booking of a win that was cached on the way. Much of this happens as the
 * view opens, so the tests change the shared data first and then leave and return. The menu counts
 * its visits, and an extra one in a test shifts the visit on which an offer appears.
 */
#include "core/game_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

class MainMenu : public GameTest {
 protected:
  void SetUp() override {
    // Added ahead of the boot. The dialog becomes a small one run by the RatingDialog component,
    // which is enough for a test that looks only for its name.
    AddFile("templates/ui/Dialog/OnlineAndFreeDialog.xml", R"(<SmallDialog component="RatingDialog"/>)");
    BootToMenu();
  }

  void Revisit() {
    ViewManager::SwitchView(ViewIndex::EmptyView);
    Wait(0.2f);
    ViewManager::SwitchView(ViewIndex::MenuView);
    Wait(1);
  }

  // The menu must use up the cached win as it opens, or the next visit would book it again.
  void RevisitWith(const WinCache& win) {
    DataManager::I().CacheLevelWin(win);
    Revisit();
    EXPECT_FALSE(DataManager::I().GetCacheLevelWin().isWin);
  }
};

TEST_F(MainMenu, ALockedFeatureSaysWhichLevelOpensItAndLeadsToTheCampaign) {
  struct Case {
    const char *button, *name;
    int level;
  };
  for (const Case& c : {Case{"OnTalent", "Talents", 5}, Case{"OnStartTournament", "Tournament", 10}}) {
    // LevelCurrent counts from zero: 4 means that the fifth level is reached but not won, so
    // Talents is still locked.
    DataManager::I().LevelCurrent = c.level - 1;
    Tap(c.button);
    Wait(0.5f);
    ExpectText("msg", Localized("Other.WarningFeature", c.level, 1, c.name));
    Tap("OnOption");
    Until("SelectMapView");
    Home();
  }
}

TEST_F(MainMenu, TheDailyGiftOpensUntilItIsTakenAndAnOfferOnEveryFourthVisit) {
  DataManager::I().isCollectDailyGift = false;
  Revisit();
  ExpectShown("OnlineAndFreeDialog");
  Back();
  DataManager::I().isCollectDailyGift = true;
  // The boot was the first visit and the gift check the second, so counting goes on from 3, and 4
  // and 8 bring an offer.
  for (int visit = 3; visit <= 8; ++visit) {
    Revisit();
    EXPECT_EQ(DialogManager::ShownDialog() != nullptr, visit % 4 == 0) << "visit " << visit;
    DialogManager::Hide();
  }
}

TEST_F(MainMenu, TheBackKeyAsksBeforeLeaving) {
  Back();
  Until("ExitGameDialog");
  Back();
  ExpectHidden("ExitGameDialog");
  EXPECT_TRUE(IsRunning());
}

TEST_F(MainMenu, TheKeySixOpensTheTalentsOnlyForADeveloper) {
  for (const bool developer : {false, true}) {
    // SetUp has already booted, and the option is set while no game runs, so each round needs a
    // fresh start.
    Quit();
    host.options.developer = developer;
    BootToMenu();
    Press(platform::Key{'6'});
    Wait(0.5f);
    EXPECT_EQ(IsShown("PopupTalent"), developer) << "developer " << developer;
  }
}

TEST_F(MainMenu, BadgesAndOffersFollowWhatThePlayerHolds) {
  // With both schedules reset, the chest badge depends on the key added below and not on a chest
  // that is due.
  CurrentUser::main().commonChestSchedule.OnResetTimer();
  CurrentUser::main().epicChestSchedule.OnResetTimer();
  DataManager::I().AddZeni(1, "test");
  ExpectHidden("objChestNote");
  ExpectHidden("objUpgradeHeroNote");
  DataManager::I().AddEpicKey(1, "test");
  DataManager::I().AddDiamond(100'000, "test");
  ExpectShown("objChestNote");
  ExpectShown("objUpgradeHeroNote");

  Prefs().SetInt("combo.pack5", 1);
  Step();
  ExpectHidden("objStarterPack");
  ExpectShown("objSaleHero");
  // The sale goes away only when no combo pack is left to buy; pack 5 alone removes just the
  // starter offer.
  for (int pack = 0; pack < kComboPackCount; ++pack) Prefs().SetInt("combo.pack" + std::to_string(pack), 1);
  Step();
  ExpectHidden("objSaleHero");
}

TEST_F(MainMenu, ACachedWinStoresItsNewStarsAndOpensTheNextChapter) {
  DataManager& data = DataManager::I();
  // Star 0 is already held. The win brings stars 0 and 2, so only star 2 is new and the reward
  // grows by 1.
  data.SetStarLevel(14, 0, 3, 0);
  RevisitWith({14, 3, 0, true, {true, false, true}});
  EXPECT_EQ(data.StarReward.Get(), 1);
  EXPECT_EQ(data.GetStarLevel(14, 0, 3, 1), 0);
  EXPECT_EQ(data.GetStarLevel(14, 0, 3, 2), 1);
  EXPECT_TRUE(data.GetCompletedLevel(14, 0, 3));
  EXPECT_EQ(data.OnGetUnlockLevel(0, 0, 4), 1);
  // Chapter 4, level 0 makes 4 * 15 + 0 = 60 levels.
  EXPECT_EQ(GameManager::I().GetTotalLevel(), 60);

  RevisitWith({7, 1, 0, true, {true}});
  EXPECT_EQ(GameManager::I().GetTotalLevel(), 60) << "the pointers never go down";
}

TEST_F(MainMenu, ACachedWinOutsideTheCampaignIsDroppedAndAHardOneMovesOnlyItsOwnPointers) {
  RevisitWith({-1, -1, 0, true, {true, true, true}});
  EXPECT_EQ(DataManager::I().StarReward.Get(), 0);

  // The last level of the last chapter has nothing after it, so the hard pointers stay at 9 and
  // 14, and the total for easy stays 0.
  RevisitWith({14, 9, 1, true, {true}});
  EXPECT_EQ(DataManager::I().MapHardCurrent.Get(), 9);
  EXPECT_EQ(DataManager::I().LevelHardCurrent.Get(), 14);
  EXPECT_EQ(GameManager::I().GetTotalLevel(), 0);
}

}  // namespace
}  // namespace ember
