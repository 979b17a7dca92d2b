/*
 * Takes the player through the tournament bracket, from the help on the first visit to the
 * champion's reward. Fights are either played from the screen or replaced by OnWinTournament,
 * which moves the bracket on without a battle. The view reads the bracket as it opens, so the data
 * is changed first and Visit comes after.
 */
#include "core/game_manager.h"
#include "support/result_test.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

class TournamentScreen : public ResultTest {
 protected:
  void Visit() {
    ViewManager::SwitchView(ViewIndex::TournamentView);
    Wait(1);
  }

  void BecomeChampion() {
    while (!Data().tournamentData.IsOver()) Data().OnWinTournament();
    Visit();
  }

  static std::array<int, 3> GemsFragmentsAndStones() {
    int stones = 0;
    for (int kind = 0; kind < kStoneKinds; ++kind) stones += Data().GetStone(kind);
    return {Data().diamond(), AllFragments(), stones};
  }
};

TEST_F(TournamentScreen, HelpsOnceAndOffersTheFightOfTheCurrentRound) {
  BootToBareMenu();
  Visit();
  ExpectShown("objPopupHelp");
  Back();
  ExpectHidden("objPopupHelp");
  ExpectShown("TounamentView");

  // Moves on to round 1, whose node 1 holds the opponent that OnPlay must pick.
  Data().OnWinTournament();
  Visit();
  ExpectHidden("objPopupHelp");
  ExpectHidden("btnRestart");
  Tap("OnPlay");
  ExpectText("txtLevel", "QUARTER-FINAL");
  EXPECT_EQ(GameManager::I().npc, Data().tournamentData.rounds[1].nodes[1].CharId);
}

TEST_F(TournamentScreen, EachRoundPaysMoreAndAVideoPaysItAgain) {
  // Keeps the help popup from covering the screen on the first visit.
  SetPref("firt.tournament", 1);
  BootToBareMenu();
  Visit();
  struct Round {
    const char* shown;
    bool watches;
    int coinsAfter;
  };
  // Running totals: 1000, then 2 * 2000 more with the video makes 5000, then 8000 and 12000.
  for (const Round& round : {Round{"1000", false, 1000}, Round{"2000", true, 5000}, Round{"3000", false, 8000},
                             Round{"4000", false, 12000}}) {
    Tap("OnPlay");
    Tap("OnNext");
    Until("menuBtn");
    WinFight();
    Until("objNOThank");
    ExpectText("txtCoinReward", round.shown);
    if (round.watches) {
      Tap("OnX2");
      Until("objNext");
    }
    Tap("OnNext");
    Until("TounamentView");
    Wait(2);
    EXPECT_EQ(Data().zeni(), round.coinsAfter);
  }
  ExpectShown("objWin");
}

TEST_F(TournamentScreen, PaysTheChampionOnceForEachBracket) {
  SetPref("firt.tournament", 1);
  BootToBareMenu();
  BecomeChampion();
  // A skipped video pays nothing, and the reward stays open.
  Adverts(AdvertPlan::Skip);
  Tap("OnX2Reward");
  Wait(1);
  EXPECT_THAT(GemsFragmentsAndStones(), testing::ElementsAre(0, 0, 0));

  Visit();  // A reward that was not taken is offered again.
  Back();
  Wait(3);
  EXPECT_THAT(GemsFragmentsAndStones(), testing::ElementsAre(50, 10, 1));
  Visit();
  ExpectHidden("objWin");

  Tap("OnRestart");
  BecomeChampion();
  Adverts(AdvertPlan::Watch);
  Tap("OnX2Reward");
  Until("the doubled reward", [] { return AllFragments() > 10; });
  // The doubled reward adds 100, 20 and 2 to the earlier 50, 10 and 1. Leaving now must not pay
  // the plain reward on top.
  Back();  // While the panel still shows it.
  Wait(3);
  ExpectHidden("objWin");
  EXPECT_THAT(GemsFragmentsAndStones(), testing::ElementsAre(150, 30, 3));
}

}  // namespace
}  // namespace ember
