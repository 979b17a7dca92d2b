/*
 * Buys in the store dialog with money, videos, gems, tickets and keys, and checks the balances.
 * Take follows a control to the dialog it opens and back, and TapInVain expects the store to stay
 * in front. Starting amounts are often one short of a second purchase, so a wrong price or a
 * double charge shows. Waiting times are passed by moving the clock.
 */
#include "core/game_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"

namespace ember {
namespace {

using Panel = PopupIapParams::TypePopup;
constexpr double kDay = 24 * 3600;

class Shop : public GameTest {
 protected:
  Shop() { BootToBareMenu(); }

  static DataManager& Data() { return DataManager::I(); }

  // Taps a control that leads to a reward dialog, and returns to the store with the reward credited.
  void Take(std::string_view control, int index = 0) {
    Tap(control, index);
    // The store is a dialog too, so the wait is for a different one in front. The test reads the
    // shown dialog directly and needs one to be open throughout.
    Until("a reward", [] { return DialogManager::ShownDialog()->dialogID != DialogIndex::PopupIAP; });
    Back();
    Wait(2.5f);
  }

  void TapInVain(std::string_view control) {
    Tap(control);
    // Leaves eight seconds for an advert or the store to answer; a reward within that time would
    // put another dialog in front.
    Wait(8);
    EXPECT_EQ(DialogManager::ShownDialog()->dialogID, DialogIndex::PopupIAP);
  }
};

TEST_F(Shop, AMarkedGemPackIsDoubledOnceAndAFailedPurchaseChangesNothing) {
  Prefs().SetInt(GameManager::X2GemKey(0), 1);
  ShowStore(Panel::GEMS);
  for (const StorePlan plan : {StorePlan::Cancel, StorePlan::Down}) {
    Store(plan);
    TapInVain("GemPack(0)");
  }
  EXPECT_EQ(Data().diamond(), 0);
  // The bonus is still on offer, so neither the cancelled nor the failed purchase has used up the
  // mark.
  ExpectText("txtValueBonus", "+300");

  Store(StorePlan::Accept);
  Take("GemPack(0)");
  // The pack gives 300, doubled to 600. The second purchase adds a plain 300 and makes 900.
  EXPECT_EQ(Data().diamond(), 600);
  Take("GemPack(0)");
  EXPECT_EQ(Data().diamond(), 900);
}

TEST_F(Shop, FreeVideosPayOnlyWhenWatchedAndThenWaitThreeHours) {
  struct Case {
    Panel panel;
    const char* button;
    CurrencyType currency;
    int amount;
  };
  for (const Case& c : {Case{Panel::GEMS, "OnFreeGemVideo", CurrencyType::GEM, 50},
                        Case{Panel::COINS, "OnFreeCoinVideo", CurrencyType::ZENIE, 5000}}) {
    ShowStore(c.panel);
    Adverts(AdvertPlan::Skip);
    TapInVain(c.button);
    Adverts(AdvertPlan::Watch);
    Take(c.button);
    // Videos can still be watched here, so it is the waiting time that refuses this tap.
    TapInVain(c.button);
    EXPECT_EQ(Data().Balance(c.currency), c.amount);
    Clock(3 * 3600);
    Take(c.button);
    EXPECT_EQ(Data().Balance(c.currency), 2 * c.amount);
  }
}

TEST_F(Shop, CoinsCostGemsOrATicketAndAShortfallShowsTheWay) {
  // The pack costs 60 gems, so 119 leave 59, one short of a second.
  Data().AddDiamond(119, DataManager::kCheat);
  Data().AddTicketSpin(1, DataManager::kCheat);
  ShowStore(Panel::COINS);
  Take("OnBuyCoin(0)");
  Take("ExchangeTicket");
  Take("ExchangeTicket");  // Only the message.
  Tap("OnBuyCoin(0)");
  Tap("optionButton");
  Until("TabGems");
  EXPECT_EQ(Data().zeni(), 14000);
  EXPECT_EQ(Data().diamond(), 59);
  EXPECT_EQ(Data().ticket_spin(), 0);
}

TEST_F(Shop, AChestIsFreeThenTakesKeysThenGems) {
  Data().AddCommonKey(1, DataManager::kCheat);
  // One chest costs 100 gems, and the 99 left cannot pay for another, so the last tap leads to the
  // gems tab.
  Data().AddDiamond(199, DataManager::kCheat);
  ShowStore(Panel::CHEST);
  Adverts(AdvertPlan::Skip);
  TapInVain("OnFree");
  // A skipped video does not use up the free chest.
  ExpectShown("OnFree");
  Adverts(AdvertPlan::Watch);
  Take("OnFree");
  ExpectShown("objChestNote");
  Take("OnKey");
  // The note stayed while a key was left after the free chest, and goes with that key.
  ExpectHidden("objChestNote");
  Take("OnGem");
  EXPECT_EQ(Data().diamond(), 99);
  Tap("OnGem");
  Until("TabGems");
  EXPECT_EQ(Data().diamond(), 99);
  EXPECT_EQ(Data().GetDailyMission(TypeMission::CHEST_COMMON).number, 3);
  // Three chests were opened, by video, key and gems, and together they gave three stones of the
  // first three kinds.
  EXPECT_EQ(Data().GetStone(0) + Data().GetStone(1) + Data().GetStone(2), 3);
}

TEST_F(Shop, TheEpicChestIsFreeWithoutAVideoAndTenCountAsOneMissionStep) {
  Adverts(AdvertPlan::None);
  Clock(3 * kDay + 1);
  // After three days the common chest could be free as well. Restarting its timer leaves one
  // OnFree on the panel, which the check for a hidden OnFree below relies on.
  CurrentUser::main().commonChestSchedule.OnResetTimer();
  Data().AddDiamond(3600, DataManager::kCheat);
  ShowStore(Panel::CHEST);
  Take("OnFree");
  ExpectHidden("OnFree");
  Take("OnGemx10");
  EXPECT_EQ(Data().diamond(), 0);
  // The free chest counts one step and the ten together one more.
  EXPECT_EQ(Data().GetDailyMission(TypeMission::CHEST_EPIC).number, 2);
}

TEST_F(Shop, TheKeyGuideRunsOnceAndEndsWithTheKeysUse) {
  Prefs().SetInt("epic_key_tutorial", 2);
  Data().AddEpicKey(1, DataManager::kCheat);
  Clock(3 * kDay + 1);  // The guide asks for the key even though the chest is free.
  ShowStore(Panel::CHEST);
  Wait(1);
  ExpectShown("Spotlight");
  Tap("OnKey");
  Wait(1);
  ExpectHidden("Spotlight");
  EXPECT_EQ(Data().epickey(), 0);
  ExpectPref("epic_key_tutorial", 33);
}

TEST_F(Shop, BoughtChapterPacksLeaveTheShelf) {
  // Leaves the packs with index 0, 1 and 2, which carry the titles of chapters 1 to 3.
  for (int chapter = 3; chapter < kChapterCount; ++chapter) Prefs().SetInt(fmt::format("buy_pack_chap{}", chapter), 1);
  ShowStore(Panel::PACKS);
  Tap("OnRight");
  // One step to the right starts at chapter 2. A bought pack makes way for the next, and after
  // chapter 3 the shelf goes round to chapter 1.
  for (const char* title : {"CHAPTER 2 PACK", "CHAPTER 3 PACK", "CHAPTER 1 PACK"}) {
    ExpectText("txtTileChappter", title);
    Take("OnBuyPackKey");
  }
  ExpectHidden("cardPackKey");
  EXPECT_EQ(Data().diamond(), 3000);
}

}  // namespace
}  // namespace ember
