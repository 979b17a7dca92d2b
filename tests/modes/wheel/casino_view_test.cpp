/*
 * Plays the prize wheel through its on-screen controls and judges it by what the wallet holds
 * afterwards. Open sets the three currencies to exact amounts and enters the view, the test taps a
 * spin, and Held is compared with the payout table or with a bound derived from it. The game keeps
 * running between calls of Open, so a second call in a test sees the spins already used.
 */
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/scenes.h"
#include "shop/luck/prize_wheel.h"
#include "support/game_test.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

class LuckyWheel : public GameTest {
 protected:
  using Wallet = std::array<int, 3>;  // Coins, gems and tickets.

  static DataManager& Data() { return DataManager::I(); }
  static Wallet Held() { return {Data().zeni(), Data().diamond(), Data().ticket_spin()}; }
  static PrizeWheel& Wheel() { return *Scenes::I().Find<PrizeWheel>(); }

  // Adds the difference between the wanted and the held amount, so the wallet ends up exact
  // whatever an earlier spin paid. Without an argument it empties the wallet.
  void Open(Wallet wallet = {}) {
    if (!IsRunning()) BootToBareMenu();
    Data().AddZeni(wallet[0] - Data().zeni(), "cheat");
    Data().AddDiamond(wallet[1] - Data().diamond(), "cheat");
    Data().AddTicketSpin(wallet[2] - Data().ticket_spin(), "cheat");
    ViewManager::SwitchView(ViewIndex::CasinoView);
    Wait(1);
  }

  void Collect() {
    Until("BuyZeniDialog");
    Back();
    Wait(3);
  }

  // Indexed by WedgeUnderPointer, with amounts in the order of Held.
  static constexpr Wallet kWedges[] = {{2000, 0, 0}, {0, 0, 1},  {3000, 0, 0}, {10000, 0, 0},
                                       {4000, 0, 0}, {0, 50, 0}, {7000, 0, 0}, {0, 0, 1}};
};

TEST_F(LuckyWheel, ACoinSpinIsChargedOnceAndPaysTheWedgeThatItStopsOn) {
  for (int spin = 0; spin < 4; ++spin) {
    Open({4000, 450, 0});
    Tap("FreeSpin");
    // While the wheel turns, taps on the other spin buttons must neither charge nor pay.
    for (const char* other : {"FreeButton", "FreeButton2", "AdsButton", "gemButton"})
      TapAt(Scenes::I().Root().FindDeep(other)->WorldPosition());
    Wait(5.5f);
    Wallet expected = kWedges[Wheel().WedgeUnderPointer()];
    // The 4000 coins are the whole price and the gems stay: wedge 5 must leave {0, 500, 0}.
    expected[1] += 450;
    Collect();
    EXPECT_EQ(Held(), expected);
  }
  ExpectShown("objFREE");
  ExpectText("txtRemaining", "0/5");
}

TEST_F(LuckyWheel, WithoutTheMoneyTheStoreOpensAndNothingIsSpent) {
  // One coin and one gem short of the two prices.
  Open({3999, 449, 0});
  for (const char* spin : {"FreeSpin", "SpinByGem"}) {
    Tap(spin);
    Until("PopupIAP");
    Back();
  }
  EXPECT_EQ(Held(), (Wallet{3999, 449, 0}));
}

TEST_F(LuckyWheel, TheFreeSpinPaysEvenIfThePlayerLeavesAndComesBackTheNextDay) {
  for (int day = 0; day < 2; ++day) {
    Open();
    Tap("FreeSpin2");
    // Leaves while the wheel still turns; the wallet began empty, so it must then equal a single
    // wedge.
    Back();
    Wait(8);
    EXPECT_THAT(kWedges, testing::Contains(Held()));
    Open();
    ExpectHidden("FreeSpin2");
    Clock(25 * 3600);
    Data().CheckResetNewDay();
  }
}

TEST_F(LuckyWheel, FiveWatchedVideosADaySpinItWithACooldownBetween) {
  Open();
  Data().CheckResetNewDay();
  Adverts(AdvertPlan::Skip);
  Tap("AdsSpin");
  Wait(3);
  EXPECT_FALSE(Wheel().IsSpinning());

  Adverts(AdvertPlan::Watch);
  for (int video = 0; video < 5; ++video) {
    Tap("AdsSpin");
    Collect();
    ExpectHidden("AdsSpin");
    Clock(3600);
    Wait(1);
  }
  // The last cooldown has run out by now, so only the daily limit of five can hide the button.
  ExpectHidden("AdsSpin");
  ExpectText("txtRemaining", "5/5");
}

TEST_F(LuckyWheel, TheVideoCooldownOutlastsARelaunchAndAClockSetBack) {
  Open();
  Tap("AdsSpin");
  Collect();
  Kill();
  Clock(-3600);
  Open();
  ExpectHidden("AdsSpin");
  // Counting to a fixed end time would show about two hours here, as the clock went back by one.
  EXPECT_THAT(TextOf("txtTimeCountdown"), testing::StartsWith("01:00:"));
  ExpectText("txtRemaining", "1/5");
  Clock(3600 + 60);
  Wait(1);
  ExpectShown("AdsSpin");
}

TEST_F(LuckyWheel, TenDrawsPayTicketsAndNeverFragments) {
  int tickets = 0;
  for (int round = 0; round < 5; ++round) {
    Open({0, 450, 0});
    host.options.seed = 100 + round;  // For the next launch.
    Tap("SpinByGem");
    Until("PopupShowReward");
    Back();
    // The reward is still on screen when the game quits, and the next launch must hold it already.
    ExpectShown("PopupShowReward");
    Quit();
    BootToBareMenu();
    const auto [coins, gems, won] = Held();
    // A draw that gives neither 50 gems nor a ticket gives at least 2000 coins. With 50 gems and 2
    // tickets, 7 draws remain and 14000 coins are the minimum.
    EXPECT_GE(coins, 2000 * (10 - gems / 50 - won));
    tickets += won;
  }
  EXPECT_GT(tickets, 0);
  EXPECT_EQ(Data().GetFragment(12), 0);
}

TEST_F(LuckyWheel, TenTicketsUnlockThePresetHeroAndTheNextVisitFeaturesALockedOne) {
  BootToBareMenu();
  // With 11 unlocked below, hero 12 is the one expected next.
  for (const int hero : {7, 8, 13}) HeroRecord(hero).setUnlocked();
  PlayState::I().IdFromShop = 11;
  Open({0, 0, 9});
  ExpectHidden("UnlockMinato");
  Data().AddTicketSpin(1, "cheat");
  Tap("UnlockMinato");
  Wait(3);
  Back();
  EXPECT_TRUE(HeroRecord(11).getUnlocked());
  EXPECT_EQ(Data().ticket_spin(), 0);
  ExpectHidden("objMinato");

  Tap("OnBack");
  Wait(1);
  Open();
  ExpectText("txtNameHero", HeroRecord(12).name);
}

}  // namespace
}  // namespace ember
