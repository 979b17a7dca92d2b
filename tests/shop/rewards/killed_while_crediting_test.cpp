// A game that is killed while rewards are still being handed out keeps what paid for them, and credits each of them
// once at the next launch.
#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "engine/resources/preferences.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"
#include "ui/params/pack_params.h"
#include "ui/pending_reward.h"

namespace ember {
namespace {

constexpr int kChestGems = 400, kChestStones = 4;

class KilledWhileCrediting : public GameTest {
 protected:
  KilledWhileCrediting() {
    SetPref(DataManager::kSaveKey, R"({"zeni": 0, "diamond": 500})");
    BootToMenu();
  }

  static DataManager& Data() { return DataManager::I(); }

  static int Fragments() {
    int sum = 0;
    for (int hero = 0; hero < kHeroCount; ++hero) sum += Data().GetFragment(hero);
    return sum;
  }
  static int Stones() {
    int sum = 0;
    for (int kind = 0; kind < 7; ++kind) sum += Data().GetStone(kind);
    return sum;
  }

  // The hero fragments that the stored ledger still owes.
  static int OwedFragments() {
    int sum = 0;
    for (const auto& debt : nlohmann::json::parse(Prefs().GetString(PendingReward::kLedgerKey, "[]")))
      for (const auto& line : debt["lines"])
        if (line["item"] == static_cast<int>(RewardKind::HERO)) sum += line["value"].get<int>();
    return sum;
  }

  // An epic chest bought for gems, its first card turned over and the others still in it; above it a bought pack that
  // has not yet paid, and coins on their way to the bar.
  int LeaveEverythingOwed() {
    Tap("OnShowGemPacks");
    Tap("GoToPanel(3)");
    Tap("OnGem");
    Until("btnNextCard");
    Wait(1.5f);
    DialogManager::Show(DialogIndex::PopupBuyPacks, BuyPackDialogParams::OnGetValue("test", 70, 3000));
    DialogManager::I().OnClaimCoin(500, "test", {0, 0}, DialogManager::I().vtTargetCoin);
    Wait(0.2f);
    EXPECT_EQ(Data().zeni(), 0);
    EXPECT_EQ(Data().diamond(), 500 - kChestGems);
    return Fragments() + OwedFragments();
  }

  void ExpectEverythingCreditedOnce(int fragments) {
    EXPECT_EQ(Data().diamond(), 500 - kChestGems + 70);
    EXPECT_EQ(Data().zeni(), 3000 + 500);
    EXPECT_EQ(Fragments(), fragments);
    EXPECT_EQ(Stones(), kChestStones);
    EXPECT_FALSE(Prefs().Has(PendingReward::kLedgerKey));
  }
};

TEST_F(KilledWhileCrediting, EverythingOwedIsCreditedOnceAtTheNextLaunch) {
  const int fragments = LeaveEverythingOwed();
  ASSERT_GT(OwedFragments(), 0);
  Kill();

  BootToMenu();
  ExpectEverythingCreditedOnce(fragments);

  Kill();
  BootToMenu();
  EXPECT_EQ(Data().zeni(), 3000 + 500);
  EXPECT_EQ(Fragments(), fragments);
}

TEST_F(KilledWhileCrediting, WhatWasCreditedAsUsualIsNotCreditedAgain) {
  const int fragments = LeaveEverythingOwed();
  Tap("OnCollect");
  for (int card = 0; card < 5; ++card) {
    Wait(1.5f);
    if (IsShown("btnNoThanks")) Tap("btnNoThanks");
    if (IsShown("btnNextCard")) Tap("btnNextCard");
  }
  Wait(3);
  EXPECT_FALSE(Prefs().Has(PendingReward::kLedgerKey));
  EXPECT_EQ(Data().zeni(), 3000 + 500);
  EXPECT_EQ(Fragments(), fragments);
  Kill();

  BootToMenu();
  ExpectEverythingCreditedOnce(fragments);
}

}  // namespace
}  // namespace ember
