/*
 * Exercises the dialog shown before a fight, where lives are spent and boosters are bought with
 * diamonds or a video. SetUp selects chapter 1, level 4, counted from 0, in versus mode; Open
 * shows the dialog with the parameters for a fresh fight, a replay or the next level. Lives,
 * diamonds, boosts and the selected level are shared game state, so the tests set them directly,
 * tap through the dialog and read them back.
 */
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "modes/campaign/select_level_group.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"
#include "ui/params/booster_params.h"

namespace ember {
namespace {

using EType = BoosterDialogParams::EType;

class Boosters : public GameTest {
 protected:
  void SetUp() override {
    BootToBareMenu();
    GameManager::I().gameMode = GameMode::VERSUS;
    PlayState::I().MapSelected = 1;
    PlayState::I().LevelSelected = 4;
  }

  void Open(const DialogParams& params = {}) {
    DialogManager::Show(DialogIndex::BoosterDialog, params);
    Wait(0.5f);
  }

  void EnterBattle() {
    GameManager::I().OnPlay();
    Until("OnPause");
  }

  // Hands out a reference, so tests can set the number of lives as well as read it.
  static StoredInt& Lives() { return CurrentUser::main().lifeSystem.LifeCurrent; }
};

TEST_F(Boosters, AFightCostsTheLivesShownAndNeedsThemAll) {
  struct Case {
    GameMode mode;
    int dif, cost;
  };
  for (const Case& c :
       {Case{GameMode::VERSUS, 0, 5}, Case{GameMode::VERSUS, 1, 7}, Case{GameMode::TOURNAMENT, 0, 20}}) {
    GameManager::I().gameMode = c.mode;
    GameManager::I().dif = c.dif;
    // One life too few must open the life popup and take nothing; with the exact price, the same
    // dialog then lets the fight start and leaves 0.
    Lives() = c.cost - 1;
    Open();
    ExpectText("txtLifeSpend", std::to_string(c.cost));
    EXPECT_EQ(IsShown("objLayoutReward"), c.mode == GameMode::VERSUS);
    Tap("OnNext");
    Until("PopupLife");
    EXPECT_EQ(Lives().Get(), c.cost - 1);
    Back();

    Lives() = c.cost;
    Tap("OnNext");
    Until("PrepareFightView");
    EXPECT_EQ(Lives().Get(), 0);
  }
}

TEST_F(Boosters, ABoosterCostsThePriceShownOrAWholeVideo) {
  DataManager::I().MapCurrent = 2;
  // One diamond short of the price of 70, so the first attempt is refused and the single diamond
  // added below makes the difference.
  DataManager::I().AddDiamond(69, "test");
  Open();
  ExpectText("txtBoosterHp", "+30% HP");
  Tap("AdsBoost(1)");
  Tap("OnGem");
  Until("MessageWithOptionDialog");
  EXPECT_FALSE(GameManager::I().BoostHp);
  Back();
  ExpectText("txtCostGem", "70");
  DataManager::I().AddDiamond(1, "test");
  Tap("OnGem");
  EXPECT_EQ(DataManager::I().diamond(), 0);
  EXPECT_TRUE(GameManager::I().BoostHp);
  Wait(0.5f);
  ExpectShown("objTicks");

  Tap("AdsBoost(2)");
  // A skipped video must leave the boost off; only the one watched to its end, further down,
  // grants it.
  Adverts(AdvertPlan::Skip);
  Tap("OnVideo");
  Wait(2);
  EXPECT_FALSE(GameManager::I().BoostKi);
  Adverts(AdvertPlan::Watch);
  Tap("OnVideo");
  Until("BoosterDialog");
  EXPECT_TRUE(GameManager::I().BoostKi);
}

TEST_F(Boosters, AReplayKeepsItsLevelThroughAVisitToThePurchase) {
  EnterBattle();
  // The level to replay differs from the one chosen in SetUp, so losing these parameters on the
  // way to the purchase and back would show as level 4 of chapter 1. The title counts from 1,
  // which turns 0 and 14 into "1-15".
  Open(BoosterDialogParams{.eType = EType::REPLAY, .PrevLevel = 14, .PrevMap = 0});
  Tap("AdsBoost(0)");
  Back();
  Wait(0.5f);
  ExpectText("txtLevel", "Level 1-15");
  Tap("OnNext");
  Until("PrepareFightView");
  EXPECT_EQ(PlayState::I().MapSelected, 0);
  EXPECT_EQ(PlayState::I().LevelSelected, 14);
}

TEST_F(Boosters, NextFindsItsOpponentWithoutAMapAndIsFreeAfterAChaptersEnd) {
  EnterBattle();
  Open(BoosterDialogParams{.eType = EType::NEXT});
  Tap("OnNext");
  // The opponent is looked up from the chapter and level set in SetUp, with no map view opened in
  // this test.
  EXPECT_EQ(GameManager::I().npc, SelectLevelGroup::OpponentsOf(1)[4]);
  EXPECT_EQ(Lives().Get(), 95);

  Until("PrepareFightView");
  Until("OnPause");
  // After the last level of a chapter, the same button leads to the map instead of a fight, so the
  // lives stay at 95.
  Open(BoosterDialogParams{.eType = EType::NEXT, .isBackToWorldMap = true});
  Tap("OnNext");
  Until("SelectMapView");
  EXPECT_EQ(Lives().Get(), 95);
}

}  // namespace
}  // namespace ember
