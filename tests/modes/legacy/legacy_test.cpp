/*
 * Plays arcade, survival, training, versus and the older team defeat, along with the mode picker,
 * the story pick and the old level list. A test either opens a view through the fixture and taps
 * its way on, or calls StartFight to land directly in a battle, and then ends the fight and
 * follows the result. Game mode, opponent and selected level live in shared managers which the
 * views read as they open, so they are set before the switch. Tests that plant saved data boot the
 * game first.
 */
#include "battle/in_game_manager.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/current_user.h"
#include "engine/base/time.h"
#include "engine/resources/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "fight/base_character.h"
#include "modes/legacy/level_item.h"
#include "modes/legacy/popup_lose_3vs3.h"
#include "modes/legacy/story_mode_view.h"
#include "support/result_test.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

using testing::HasSubstr;

class Legacy : public ResultTest {
 protected:
  // Boots only when no game is running, which lets a test boot, plant data and then open a view.
  // The mode is set before the switch because ArcadeView serves both arcade and survival and takes
  // its title and reward from it.
  void Open(ViewIndex view, GameMode mode) {
    if (!IsRunning()) BootToBareMenu();
    GameManager::I().gameMode = mode;
    ViewManager::SwitchBehindCurtain(view);
    Wait(1.5f);
  }

  static int Lives() { return CurrentUser::main().lifeSystem.LifeCurrent; }

  // From the arcade pick, through the boosters, into the fight.
  void FightFromArcade() {
    Tap("OnFight");
    Until("BoosterDialog");
    Tap("btnPlay");
    Until("menuBtn");
  }

  // Declining brings up a message of its own, which must be confirmed before the result can go on.
  void PassRatingPrompt() {
    Until("RatingDialog");
    Tap("OnNo");
    Tap("btnOK");
  }
};

TEST_F(Legacy, AnArcadeFightRunsAndItsResultPaysOnce) {
  Open(ViewIndex::ArcadeView, GameMode::ARCADE);
  Tap("OnShowSelectMode");
  Tap("OnSelectDifficult(1)");
  ExpectText("txtReward", "x 450");
  FightFromArcade();
  EXPECT_EQ(GameManager::I().gameMode, GameMode::ARCADE);
  EXPECT_NE(GameManager::I().npc, GameManager::I().player);
  WinFight();
  PassRatingPrompt();
  Until("RewardView");
  ExpectText("LBL_REWARD", "x450");
  ExpectShown("BTN_CONTINUE");
  ExpectHidden("BTN_REBORN");

  // Taken while the reward is shown but not yet paid. The sum is checked right after the tap and
  // again in ArcadeView, so a second payment on the way out would show as 900 instead of 450.
  const int coins = Data().zeni();
  Tap("OnContinue");
  EXPECT_EQ(Data().zeni(), coins + 450);
  Until("ArcadeView");
  EXPECT_EQ(Data().zeni(), coins + 450);
}

TEST_F(Legacy, ALockedHeroOfTheArcadePickLeadsToTheHeroes) {
  BootToBareMenu();
  // Unlocked before the view opens, since the list is sorted with unlocked heroes in front. Hero 3
  // then stands at index 1, and index 2 is the first locked one.
  HeroRecord(3).setUnlocked();
  Open(ViewIndex::ArcadeView, GameMode::SURVIVAL);
  ExpectText("txtTitleMode", "SURVIVAL MODE");
  ExpectText("txtReward", "x???");
  Tap("Choice", 1);  // The unlocked heroes come first: Cinder, then Boulder.
  ExpectText("txtNameP1", HeroRecord(3).name);
  EXPECT_EQ(Data().saveData.lastHeroChoose, 3);
  Tap("Choice", 2);
  Until("MessageWithOptionDialog");
  ExpectText("msg", "This warrior hasn't unlocked!!");
  Tap("OnOption");
  Until("ShopView");
}

TEST_F(Legacy, AResultThatIsNeverLeftIsPaidWhenTheGameQuits) {
  StartFight(*this, {.mode = GameMode::ARCADE});
  // With the counter at 1 the win leads straight to RewardView, without the rating prompt that the
  // arcade test has to pass.
  Data().saveData.ratingCounter = 1;
  WinFight();
  Until("RewardView");
  Quit();
  Launch();
  Until("MenuView");
  ExpectSave("zeni", 300);
}

TEST_F(Legacy, ASurvivalRunBringsInTheNextEnemyAndPaysForThoseBeaten) {
  StartFight(*this, {.mode = GameMode::SURVIVAL});
  const int first = GameManager::I().npc;
  WinFight();
  // Waits for both a new opponent and a running fight, so that the defeat below ends a round that
  // is really under way.
  Until("the next enemy", [first] { return GameManager::I().npc != first && InGameManager::I().isFighting; });
  EXPECT_FALSE(IsShown("RewardView"));
  // With the revivals used up, the defeat goes to the reward and not to another offer to revive.
  InGameManager::I().RebornCounter = InGameManager::sMaxReborn;
  LoseFight();
  Until("RewardView");
  ExpectText("LBL_REWARD", "x200");  // Half the survival reward of easy, for one enemy beaten.
  ExpectShown("BTN_CONTINUE");
}

TEST_F(Legacy, TrainingStartsWithoutBoostersOrLives) {
  Open(ViewIndex::VersusView, GameMode::TRANING);
  ExpectText("txtTitleMode", "TRANING MODE");
  // The second side confirms ahead of the first here, so its label says WAITING. Once the first
  // side has confirmed, a confirmed side reads CANCEL.
  Tap("OnP2ChooseDone");
  ExpectText("txtSelectP2", "WAITING");
  const int lives = Lives();
  Tap("OnP1ChooseDone");
  ExpectText("txtSelectP1", "CANCEL");
  // Training goes straight from here to the fight; the versus start stops at BoosterDialog
  // instead.
  Tap("StartGame");
  Until("menuBtn");
  EXPECT_EQ(Lives(), lives);
  EXPECT_EQ(GameManager::I().gameMode, GameMode::TRANING);
  EXPECT_TRUE(InGameManager::I().isFighting);
}

TEST_F(Legacy, TheVersusSidesConfirmInTurnAndTheStartWaitsForBoth) {
  Open(ViewIndex::VersusView, GameMode::VERSUS);
  // Neither side has confirmed yet, so this tap must do nothing. The pause gives a wrongly opened
  // dialog time to appear.
  Tap("StartGame");
  Wait(0.5f);
  EXPECT_FALSE(IsShown("BoosterDialog"));
  Tap("OnP1ChooseDone");
  Tap("OnP2ChooseDone");
  ExpectText("txtSelectP2", "CANCEL");
  Tap("OnSelectBackground(3)");
  // The number of the button serves both as the selected map and as the index into the table of
  // stage names.
  EXPECT_EQ(GameManager::I().map, 3);
  ExpectText("stageName", Tables().configBattleMap[3].name);
  Tap("StartGame");
  Until("BoosterDialog");
}

TEST_F(Legacy, LeavingAPausedFightReturnsToTheModePicker) {
  for (const GameMode mode : {GameMode::ARCADE, GameMode::SURVIVAL, GameMode::TRANING}) {
    StartFight(*this, {.mode = mode});
    Back();
    Until("PauseView");
    Tap("OnExit");
    Until("SelectModeView");
    // The pause stops time, so leaving must set the scale back to 1, or the next view would stand
    // still.
    EXPECT_EQ(Time::Scale(), 1) << ToInt(mode);
    Quit();
  }
}

TEST_F(Legacy, ThePaidRevivalCostsCoinsAndSaysSoWhenTheyAreShort) {
  StartFight(*this, {.mode = GameMode::ARCADE});
  InGameManager::I().RebornCounter = 0;
  // The defeat is recorded and the reward view opened by hand, which skips the course of a real
  // defeat.
  GameManager::I().PlayerLose();
  ViewManager::SwitchView(ViewIndex::RewardView);
  Wait(0.5f);
  // One coin short of the price. The single coin added later makes it exact, and the final balance
  // of 0 also shows that the refused attempt took nothing.
  Data().AddZeni(GameConfig::COIN_TO_REBORN - 1, "test");
  Tap("OnRebornDiamond");
  Until("MessageWithOptionDialog");
  EXPECT_THAT(TextOf("msg"), HasSubstr(Localized("Heroes.Coin")));
  Back();
  Data().AddZeni(1, "test");
  Tap("OnRebornDiamond");
  EXPECT_EQ(Data().zeni(), 0);
  Until("menuBtn");
  EXPECT_GT(InGameManager::I().playerP1->HP(), 0);
}

TEST_F(Legacy, TheOlderTeamDefeatShowsAnAdvertAsItLeavesUnlessItsGuideLedAway) {
  for (const bool guided : {false, true}) {
    if (IsRunning()) Quit();
    StartFight(*this, {.mode = GameMode::MODE_3VS3});
    Adverts(AdvertPlan::Skip);
    if (guided) {
      // Exactly the means for the first upgrade of hero 0, which is enough to start the guide.
      Data().AddZeni(UpgradeCosts().GetCostUpgrade(0).GetCoin().value, "test");
      Data().AddFragment(0, UpgradeCosts().GetFragmentUpgrade(0), "test");
    }
    // The older popup is built from its template and placed beside the battle's own defeat popup,
    // under the same parent.
    Node& popup = Instantiate("results/PopupLose3vs3", InBattle("popupLose").Parent());
    popup.Get<PopupLose3vs3>()->Show();
    Wait(1);
    // Read after the popup has opened, so that only an advert caused by leaving counts: one more
    // without the guide, none with it. The advert counts even though the plan skips it.
    const int before = Prefs().GetInt("total_inter");
    Tap("OnUpgrade");
    Until("ShopView");
    EXPECT_EQ(Prefs().GetInt("total_inter"), before + (guided ? 0 : 1)) << (guided ? "guided" : "unguided");
  }
}

TEST_F(Legacy, OnlyTheCampaignCardOfTheModePickerLeadsOn) {
  Open(ViewIndex::SelectModeView, GameMode::VERSUS);
  ExpectText("LBL_MODE_NAME", "VERSUS MODE");
  Tap("OnSelectMode(0)");
  Until("MessageDialog");
  ExpectText("msg", "Comming Soon!");
  Back();
  // The picker starts on easy and wraps round, so four taps end on EASY again.
  for (const char* difficulty : {"MEDIUM", "HARD", "HELL", "EASY"}) {
    Tap("OnDifficultChange");
    ExpectText("LBL_DIFFICULT", difficulty);
  }
  Tap("OnGo");
  Until("SelectMapView");
}

TEST_F(Legacy, TheStoryPickOpensOnlyTheDifficultiesAlreadyReached) {
  BootToBareMenu();
  PlayState::I().MapSelected = 0;
  PlayState::I().LevelSelected = 2;
  Data().OnUnlockedLevel(2, 1, 1);
  GameManager::I().npc = 7;
  Open(ViewIndex::StoryModeView, GameMode::VERSUS);
  ExpectText("txtMode", "MEDIUM");
  // Both numbers are shown counted from one: chapter 0 and level 2 read 1.3.
  ExpectText("txtLevel", "Level 1.3");
  ExpectText("txtNameP2", EnemyRecord(7).name_show);
  Tap("OnChangeDifficult");
  // The refusal names MEDIUM, the difficulty still to be won.
  Tap("OnSelectDifficult(3)");
  Until("MessageDialog");
  ExpectText("msg", "You must win the MEDIUM difficulty level first!");
}

TEST_F(Legacy, ThePendingGuideOfTheStoryPickWaitsBehindABlockAndThenPointsAtAHero) {
  // Stored before Open boots the game, so the view finds its guide pending at 1. Picking a hero
  // moves it on to 2.
  SetPref("StoryModeView", 1);
  Open(ViewIndex::StoryModeView, GameMode::VERSUS);
  ExpectShown("panelBlock");
  // Open has already waited 1.5 seconds, so the block is still up then and must be gone by about
  // 4.
  Wait(2.5f);
  ExpectHidden("panelBlock");
  Until("tutorialView");
  Tap("Choice");
  Wait(1);
  EXPECT_EQ(Prefs().GetInt("StoryModeView"), 2);
}

TEST_F(Legacy, TheNewFighterScreenShowsTheOpponentWonAndLeadsBackToTheArcade) {
  BootToBareMenu();
  GameManager::I().npc = 23;
  Open(ViewIndex::UnlockFighterView, GameMode::ARCADE);
  ExpectText("txtNewFighterName", EnemyRecord(23).name_show);
  Tap("OnOK");
  Until("ArcadeView");
}

TEST_F(Legacy, ALockedLevelOfTheOldListSaysSo) {
  BootToBareMenu();
  Node* dialogs = Scenes::I().Root().FindDeep("Dialogs");
  auto& item = Instantiate<LevelItem>("ui/View/LevelItem", dialogs);
  // The index counts from zero, so 4 is shown as 5; false makes the item a locked one.
  item.OnShow(4, false, nullptr);
  ExpectText("txtLevel", "5");
  ExpectHidden("objUnlocked");
  Tap("btnSelected");
  Until("MessageDialog");
  ExpectText("msg", "This level hasn't unlocked!");
}

TEST(LegacyStory, TheOldLevelNumbersMapToTheirFighters) {
  // 7, 20 and 38 keep their number, while 8, 9 and 37 are moved to 13, 14 and 12.
  for (const auto& [level, fighter] : {std::pair{7, 7}, {8, 13}, {9, 14}, {20, 20}, {37, 12}, {38, 38}})
    EXPECT_EQ(StoryModeView::GetFighter(level), fighter) << level;
}

}  // namespace
}  // namespace ember
