/*
 * Follows a lost fight through the offer to revive and the defeat popup to the exits. Fall loses a
 * real fight and stops at the offer; ShowPopup goes round it and shows the battle's defeat popup
 * directly, so a fight must have been started before. Game time stands still during the offer,
 * while its countdown and its way out run on real time. The advert plan decides whether a video
 * hangs, is skipped or is watched.
 */
#include <set>
#include <vector>

#include "battle/in_game_manager.h"
#include "battle/result_popup.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/hero_improvement.h"
#include "engine/base/time.h"
#include "fight/base_character.h"
#include "support/result_test.h"
#include "ui/params/view_params.h"
#include "ui/special_popups.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

class Defeat : public ResultTest {
 protected:
  void Fall() {
    StartFight(*this);
    LoseFight();
    Until("PopupRevive");
  }

  void ShowPopup() {
    InBattle("popupLose").Get<ResultPopup>()->Show();
    Wait(1);
  }
};

TEST_F(Defeat, TheCountdownRestsUnderAVideoAndThenEndsTheFight) {
  SetPref("remaining.freespin", 5);
  Fall();
  Tap("OnFreeRevival");  // There is none.
  Wait(1.5f);
  ExpectHidden("btnNoThank");
  Wait(2);
  ExpectShown("btnNoThank");

  // Read before the video starts. Two seconds pass under it, and the number may differ by no more
  // than one afterwards.
  const int left = std::stoi(TextOf("txtSeconds"));
  Adverts(AdvertPlan::ByHand);
  Tap("OnRevive");
  Wait(2);
  Adverts(AdvertPlan::Skip);
  Wait(0.3f);
  EXPECT_NEAR(std::stoi(TextOf("txtSeconds")), left, 1);
  EXPECT_EQ(Time::Scale(), 0);

  Wait(static_cast<float>(left));
  EXPECT_EQ(Time::Scale(), 1);
  Until("PopupLose");
}

TEST_F(Defeat, OneReviveOfferServesAFightAndTheNextFightMakesItAnew) {
  // Collects the nodes below the view manager that carry a revive popup, so that a duplicate would
  // be found.
  const auto offers = [] {
    std::vector<Node*> found;
    ViewManager::I().GetNode().Visit([&](Node& node) {
      if (node.Get<RevivePopupBase>()) found.push_back(&node);
    });
    return found;
  };
  Fall();
  ASSERT_EQ(offers().size(), 1U);
  // The reference turns false once its node is destroyed, which shows below that the next fight
  // discards the old offer.
  const Ref<Node> first = offers().front();
  ViewManager::I().ShowRevive();
  EXPECT_EQ(offers(), std::vector<Node*>{first});

  StartFight(*this);
  EXPECT_FALSE(first);
  EXPECT_TRUE(offers().empty());
  Fall();
  EXPECT_EQ(offers().size(), 1U);
}

TEST_F(Defeat, TheWayOutOpensThreeRealSecondsAfterTheOfferEvenUnderAVideo) {
  Fall();
  Adverts(AdvertPlan::ByHand);
  Tap("OnRevive");
  // Longer than the three seconds of the way out, which go on under the video, unlike the
  // countdown.
  Wait(4);
  Adverts(AdvertPlan::Skip);
  Wait(0.3f);
  ExpectShown("btnNoThank");
}

TEST_F(Defeat, AStoredRevivalIsSpentOnceAndGivesTheHealthThatWasPromised) {
  BootToBareMenu();
  Data().AddFreeRevival(2, "test");
  Fall();
  EXPECT_THAT(TextOf("txtDesc"), testing::HasSubstr(" 30% "));
  // Looked up before the tap, because the second press must reach the same button after the offer
  // has been accepted. Of two revivals one must remain.
  Node& button = *ViewManager::I().GetNode().FindDeep("btnFreeRevival");
  Tap("OnFreeRevival");
  PressAgain(button);
  Until("the fight", [] { return InGameManager::I().isFighting; });
  const BaseCharacter& hero = *InGameManager::I().playerP1;
  EXPECT_NEAR(hero.HP(), 0.3 * hero.maxHP, 1);
  ExpectSave("freeRevival", 1);
}

TEST_F(Defeat, AnOfferComesWithTheSecondOrThirdDefeatAndNeverWithTheFirst) {
  StartFight(*this, {.mode = GameMode::TRANING});
  std::set<int> gaps;
  // The gap counts popups since the last offer. An offer on the second records 2 and resets to 0,
  // which the loop raises to 1 for the next popup. Thirty rounds leave room for both lengths to
  // occur.
  for (int defeat = 0, gap = 1; defeat < 30; ++defeat, ++gap) {
    ShowPopup();
    if (!IsOnSale()) continue;
    gaps.insert(std::exchange(gap, 0));
    Back();
  }
  EXPECT_THAT(gaps, testing::ElementsAre(2, 3));
}

TEST_F(Defeat, ItsButtonsLeadToTheConversionTheStoreAndTheHeroes) {
  StartFight(*this, {.mode = GameMode::TRANING});
  ShowPopup();
  for (const auto& [button, screen] : {std::pair{"OnShowGemPacks", "TabGems"}, {"OnShowCoinPacks", "TabCoins"}}) {
    Tap(button);
    Until(screen);
    Back();
  }
  Prefs().SetInt("PopupConvert", 2);
  Tap("OnConvert");
  Until("PopupConvert");
  Back();
  Tap("OnUpgrade");
  Until("ShopView");
}

TEST_F(Defeat, ExactMeansStartTheGuideButDoNotLightTheBadge) {
  // This popup is then the third, when a sale would be due, but the guide goes first.
  SetPref("popuplose.counter", 2);
  StartFight(*this, {.mode = GameMode::TRANING});
  Data().AddZeni(UpgradeCosts().GetCostUpgrade(0).GetCoin().value, "test");
  Data().AddFragment(0, UpgradeCosts().GetFragmentUpgrade(0), "test");
  ShowPopup();
  ExpectShown("Spotlight");
  ExpectHidden("noteUpgrade");
  EXPECT_FALSE(IsOnSale());

  Back();
  Wait(0.5f);
  Tap("OnTalents");
  ExpectShown("MessageDialog");
  Back();
  Back();
  Until("MenuView");

  // One coin and one fragment above the exact cost are what ToSpare asks for.
  Data().AddZeni(1, "test");
  Data().AddFragment(0, 1, "test");
  EXPECT_TRUE(CanImproveSomeHero(Means::ToSpare));
}

TEST_F(Defeat, ALostTeamFightKeepsItsOpponentsInOrderAndLeadsBackToTheArena) {
  StartFight(*this, {.mode = GameMode::MODE_3VS3, .opponents = {5, 6, 7}});
  const GameManager& game = GameManager::I();
  InGameManager::I().npcP2->SetHP(0);
  Until("the second opponent", [&] { return game.npc == 6; });
  InGameManager::I().BattleEnd(false);
  ShowPopup();
  // The fight had moved on to 6 as the current opponent, so the popup must have put the line-up
  // back to its starting order.
  EXPECT_EQ((std::array{game.npc, game.npc2, game.npc3}), (std::array{5, 6, 7}));
  Tap("OnHome");
  EXPECT_EQ(game.defaultViewIndex, ViewIndex::ArenaView);
  EXPECT_TRUE(game.viewParams->Find<ArenaParams>()->is3vs3);
}

}  // namespace
}  // namespace ember
