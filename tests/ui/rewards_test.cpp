/*
 * Follows rewards from the moment they are owed to the moment they are credited, whether icons
 * carry them to the bar, a screen holds them, or the stored ledger brings them into the next
 * launch. The tests cut this path by pausing, quitting, killing or destroying the screen, and then
 * compare the balance with the full sum, so that both a loss and a double payment show. Waits of
 * about a second stop while icons are still in flight.
 */
#include <string>
#include <utility>
#include <vector>

#include "data/data_manager.h"
#include "engine/resources/preferences.h"
#include "engine/scene/template.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"
#include "ui/effects/fx_claim_star_reward.h"
#include "ui/pending_reward.h"

namespace ember {
namespace {

using Kind = platform::InputEvent::Kind;

class Rewards : public GameTest {
 protected:
  Rewards() { BootToBareMenu(); }

  static int Coins() { return DataManager::I().zeni(); }
  static void FlyCoins(int value, Action oneDone = {}, Action allDone = {}) {
    DialogManager::I().OnClaimCoin(value, "test", {0, 0}, DialogManager::I().vtTargetCoin, std::move(oneDone),
                                   std::move(allDone));
  }
};

TEST_F(Rewards, EachIconCreditsItsShareAndTheBarCountsAlong) {
  struct Case {
    int value;
    std::vector<int> shares;
  };
  // A value is shared among at most ten icons, and the last takes the remainder: 25 gives nine
  // shares of 2 and one of 7. With 3 there are three icons of 1, and zero or less sends none and
  // never reports an end.
  for (const Case& c : {Case{25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}}, Case{11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
                        Case{3, {1, 1, 1}}, Case{0, {}}, Case{-5, {}}}) {
    std::vector<int> shares;
    int seen = Coins(), finished = 0;
    FlyCoins(
        c.value, [&] { shares.push_back(Coins() - std::exchange(seen, Coins())); }, [&] { ++finished; });
    // Nothing is credited at the start of the flight.
    EXPECT_EQ(Coins(), seen);
    Wait(2.5f);
    EXPECT_EQ(shares, c.shares);
    EXPECT_EQ(finished, c.value > 0 ? 1 : 0);
    ExpectText("barCoins", std::to_string(Coins()));
    ExpectHidden("Fx_ClampItem");
  }

  DialogManager::I().OnClaimDogtag(12, {0, 0}, DialogManager::I().vtTargetDogtag);
  Wait(2);
  // Claimed lives may go above the full mark of 100.
  ExpectText("barLives", "112/100");
}

TEST_F(Rewards, IconsInFlightAreCreditedOnceWhenTheApplicationPausesOrQuits) {
  const int before = Coins();
  FlyCoins(1000);
  Wait(1.1f);
  // These two make sure that the flight was caught halfway; otherwise the pause would have nothing
  // left to settle.
  ASSERT_GT(Coins(), before);
  ASSERT_LT(Coins(), before + 1000);
  Send({.kind = Kind::Pause});
  Step();
  EXPECT_EQ(Coins(), before + 1000);
  Send({.kind = Kind::Resume});
  // The remaining icons get time to land after the pause has paid for them, and must add nothing.
  Wait(2);
  EXPECT_EQ(Coins(), before + 1000);

  FlyCoins(500);
  Quit();
  BootToBareMenu();
  EXPECT_EQ(Coins(), before + 1500);
}

TEST_F(Rewards, IconsInFlightWhenTheGameIsKilledAreCreditedOnceAtTheNextLaunch) {
  FlyCoins(1000);
  DialogManager::I().OnClaimDogtag(30, {0, 0}, DialogManager::I().vtTargetDogtag);
  Wait(1.1f);
  const int landed = Coins();
  ASSERT_GT(landed, 0);
  ASSERT_LT(landed, 1000);
  Kill();
  BootToBareMenu();
  // The part that had landed and the part still owed make up exactly the 1000.
  EXPECT_EQ(Coins(), 1000);
  ExpectText("barLives", "130/100");
  EXPECT_FALSE(Prefs().Has(PendingReward::kLedgerKey));

  // Landed in full before the kill, nothing is owed any more.
  FlyCoins(10);
  Wait(2);
  Kill();
  BootToBareMenu();
  EXPECT_EQ(Coins(), 1010);
}

TEST_F(Rewards, APendingRewardIsPaidAtItsMomentOrWhenItsScreenGoes) {
  const Component& screen = Node::Create("Screen").Add<Component>();
  const int before = Coins();
  // The amounts 1 and 10 differ so that the balance tells which of the two was paid.
  const PendingReward first(screen, {RewardKind::COIN, 1}, "test"), second(screen, {RewardKind::COIN, 10}, "test");
  EXPECT_TRUE(first.Pay());
  EXPECT_EQ(Coins(), before + 1);
  screen.GetNode().DestroyNow();
  EXPECT_EQ(Coins(), before + 11);
  // Destroying the screen has already paid it, so there is nothing left to pay and the call says
  // so.
  EXPECT_FALSE(second.Pay());
  EXPECT_FALSE(first.HandOver());
  EXPECT_EQ(Coins(), before + 11);
}

using OwedLedger = GameTest;

TEST_F(OwedLedger, ALaunchCreditsWhatTheLastRunStillOwedOnceAndSetsADamagedLedgerAside) {
  const auto expectCredited = [this] {
    EXPECT_EQ(DataManager::I().zeni(), 40);
    EXPECT_EQ(DataManager::I().GetFragment(3), 5);
    ExpectText("barLives", "107/100");
    EXPECT_FALSE(Prefs().Has(PendingReward::kLedgerKey));
  };
  // Two debts that pay 40 coins, 5 fragments of hero 3 and 7 lives, which take the bar from 100 to
  // 107.
  SetPref(PendingReward::kLedgerKey, R"([{"location": "PopupShowReward", "lines": [{"item": 0, "value": 40, "id": 0},
      {"item": 7, "value": 5, "id": 3}]}, {"location": "", "lines": [{"item": 9, "value": 7, "id": 0}]}])");
  BootToBareMenu();
  expectCredited();
  Quit();
  BootToBareMenu();
  expectCredited();
  Quit();

  const std::string damaged = R"([{"location": "test", "lines": [{"item": 12, "value": 1, "id": 0}]}])";
  SetPref(PendingReward::kLedgerKey, damaged);
  BootToBareMenu();
  // The damaged ledger credits nothing and leaves its usual key, and its text is kept unchanged
  // under another one.
  expectCredited();
  EXPECT_EQ(Prefs().GetString("owed.rewards.damaged"), damaged);
}

TEST_F(Rewards, TheStarChestReportsOnceThatItIsOpen) {
  auto& chest = Instantiate<FxClaimStarReward>("ui/Effect/StarChest", &DialogManager::I().GetNode());
  int opened = 0;
  chest.OnShowAnim([&] { ++opened; });
  Wait(0.5f);
  EXPECT_EQ(opened, 0);
  Wait(4);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace ember
