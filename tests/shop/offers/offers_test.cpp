/*
 * Buys the special offers through the test store and checks what they hand over. Single offers are
 * compared with a copy of the save data taken beforehand. The combo carousel is tested by marking
 * packs as bought, so that a known few are left to browse, request or draw. Other tests cut a
 * purchase short, let an offer's time run out, or follow an offer to the place it leads to.
 */
#include <set>

#include "core/game_manager.h"
#include "data/combo_packs.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "shop/offers/popup_combo.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"
#include "ui/params/store_params.h"

namespace ember {
namespace {

class Offers : public GameTest {
 protected:
  Offers() { BootToBareMenu(); }

  static DataManager& Data() { return DataManager::I(); }

  void OpenCombo(int pack) {
    DialogManager::Show(DialogIndex::PackCombo, PopupComboParams{pack});
    Wait(0.5f);
  }

  // Packs in `left` get 0 and stay for sale, the others get 1 and count as bought. An empty set
  // leaves nothing to sell.
  static void OwnCombosExcept(const std::set<int>& left) {
    for (int pack = 0; pack < kComboPackCount; ++pack) Prefs().SetInt(ComboPackKey(pack), !left.contains(pack));
  }

  // Buys what is on show, and closes the dialog that hands it over.
  void Buy(std::string_view handedOverBy) {
    Tap("OnBuy");
    Until(handedOverBy);
    Back();
    Wait(2.5f);
  }
};

TEST_F(Offers, EachGrantsItsGoodsOnlyWhenPaidFor) {
  struct Case {
    DialogIndex offer;
    const char* handedOverBy;
    int gems, coins, tickets;
    const char* boughtKey;
  };
  for (const Case& c : {Case{DialogIndex::PopupRemoveAds, "BuyPackDialog", 1000, 0, 0, "OnBuyPackRemoveAds"},
                        Case{DialogIndex::PopupPackMoney, "BuyPackDialog", 1000, 50000, 0, "OnBuyPackGem"},
                        Case{DialogIndex::PopupPackChap1, "BuyPackDialog", 1500, 0, 0, "buy_pack_chap2"},
                        Case{DialogIndex::PopupTicketSpin, "BuyZeniDialog", 0, 0, 5, nullptr}}) {
    SCOPED_TRACE(NameOf(c.offer));
    // A copy for each offer, because the balances keep growing from one pass to the next.
    const GameSaveData before = Data().saveData;
    // The same parameters go to all four offers; the 2 is what the chapter pack is recorded under,
    // as buy_pack_chap2.
    const BaseDialog* offer = DialogManager::Show(c.offer, PopupPackChapterParams{2});
    Wait(0.5f);
    Store(StorePlan::Cancel);
    Tap("OnBuy");
    Wait(3);
    // A cancelled purchase leaves the same dialog open, so that it can be bought from again.
    EXPECT_EQ(DialogManager::ShownDialog(), offer);

    Store(StorePlan::Accept);
    Buy(c.handedOverBy);
    EXPECT_EQ(DialogManager::ShownDialog(), nullptr);
    EXPECT_EQ(Data().diamond() - before.diamond, c.gems);
    EXPECT_EQ(Data().zeni() - before.zeni, c.coins);
    EXPECT_EQ(Data().ticket_spin() - before.ticket_spin, c.tickets);
    if (c.boughtKey) ExpectPref(c.boughtKey, 1);
  }
  ExpectPref("counter.money", 2);
  ExpectPref("counter.chapter.2", 0);
}

TEST_F(Offers, AHeroPackPresentsEachHeroThenItsCoinsAndGemsAndLeavesTheCarousel) {
  OwnCombosExcept({1, 7});
  OpenCombo(1);
  ExpectHidden("objPrev");
  Tap("OnBuy");
  // The heroes come one after the other, and the second dialog appears after the first is left.
  // Coins and gems follow once both are done.
  for (const int hero : {4, 5}) {
    Until("PopupUnlock");
    EXPECT_EQ(GameManager::I().player, hero);
    Tap("btnBack");
  }
  Tap("OnCollect");
  Wait(2.5f);
  EXPECT_EQ(Data().diamond(), 800);
  EXPECT_EQ(Data().zeni(), 30000);
  // Pack 7 is the last one left, so it takes the place of the bought pack and neither arrow has
  // anywhere to lead.
  ExpectText("txtTitle", "GREAT SOUL PACK");
  ExpectHidden("objPrev");
  ExpectHidden("objNext");

  Buy("BuyPackDialog");
  EXPECT_EQ(Data().GetStone(4), 20);
  // With the last pack bought the carousel has nothing to show and must be gone.
  EXPECT_EQ(DialogManager::ShownDialog(), nullptr);
}

TEST_F(Offers, AHeroPackThatIsCutShortGrantsEverythingOnce) {
  OpenCombo(1);
  BaseDialog* carousel = DialogManager::ShownDialog();
  Tap("OnBuy");
  Until("PopupUnlock");
  // The carousel closes while the first hero is still on show. The second hero and the gems must
  // come nonetheless, and once only.
  carousel->Close();
  Tap("btnBack");
  Until("PopupUnlock");
  Tap("btnBack");
  Wait(2.5f);
  EXPECT_EQ(Data().diamond(), 800);

  OpenCombo(2);
  Tap("OnBuy");
  Until("PopupUnlock");
  // The game ends before the presentation does. After the restart the four heroes, coins and gems
  // must be there, added to those of pack 1: 800 + 1200 and 30000 + 50000.
  Quit();
  BootToBareMenu();
  for (const int hero : {3, 4, 5, 6}) EXPECT_TRUE(HeroRecord(hero).getUnlocked()) << hero;
  EXPECT_EQ(Data().diamond(), 800 + 1200);
  EXPECT_EQ(Data().zeni(), 30000 + 50000);
}

TEST_F(Offers, ARequestNamesAPackAndHoldsForOneShowing) {
  OwnCombosExcept({2, 5, 9, 10});
  // Pack 0 is marked as bought, so the request for it ends at a pack that is still for sale.
  OpenCombo(0);
  ExpectText("txtTitle", "EMPEROR'S PACK");
  OpenCombo(kStarterPack);
  ExpectText("txtTitle", "STARTER PACK");
  Tap("OnNext");
  ExpectText("txtTitle", "SUNRISE PACK");

  std::set<std::string> titles;
  // Without a request the opening pack varies, and an earlier request must not stick. If the four
  // were equally likely, the chance that 60 showings miss one would be about one in eight million.
  for (int showing = 0; showing < 60; ++showing) {
    DialogManager::Show(DialogIndex::PackCombo);
    titles.insert(TextOf("txtTitle"));
  }
  EXPECT_THAT(titles, testing::SizeIs(4));
}

TEST_F(Offers, AnEmptyCarouselClosesItselfAndNothingElse) {
  OwnCombosExcept({});
  // Another dialog lies underneath, to show that the empty carousel closes itself and not whatever
  // is in front.
  const BaseDialog* below = DialogManager::Show(DialogIndex::PopupTicketSpin);
  OpenCombo(kStarterPack);
  EXPECT_EQ(DialogManager::ShownDialog(), below);
}

TEST_F(Offers, TheWeightedDrawSkipsTheListsLastPackAndAlwaysKeepsPackNine) {
  Data().saveData.playedDay = 3;
  std::set<int> drawn;
  for (int draw = 0; draw < 200; ++draw) drawn.insert(PopupCombo::RandomPack(std::array{1, 3, 8}));
  // The 8 ends the list and is not drawn, while 9 is drawn without being in it. The set is sorted,
  // so the order of the draws does not matter.
  EXPECT_THAT(drawn, testing::ElementsAre(1, 3, 9));
}

TEST_F(Offers, TheUnreachedOffersLeadWhereTheySay) {
  DialogManager::Show(DialogIndex::PopupSuperSale);
  Tap("OnGo");
  Until("TabGems");
  Back();

  DialogManager::Show(DialogIndex::PopupHeroSale);
  Wait(0.5f);
  Tap("OnBuy");
  Until("PopupUnlock");
  EXPECT_TRUE(HeroRecord(3).getUnlocked());
  ExpectPref("counter.salehero.3", 0);
}

TEST_F(Offers, TheOlderStarterPackCountsDownItsDay) {
  // Ten minutes of the day are left, and the moments spent on opening bring the display down to
  // 00:09.
  Clock(24 * 3600 - 600);
  DialogManager::Show(DialogIndex::BuyStarterPackDialog);
  EXPECT_THAT(TextOf("LBL_LIMIT"), testing::StartsWith("Limit times: 00:09:"));
  Clock(600);
  Wait(1.5f);
  EXPECT_EQ(DialogManager::ShownDialog(), nullptr);
  // Once the day is over, the offer also refuses to open again.
  EXPECT_EQ(DialogManager::Show(DialogIndex::BuyStarterPackDialog), nullptr);
}

// Uses GameTest itself, because the Offers fixture has already booted to the bare menu in its
// constructor.
TEST_F(GameTest, TheMenuShowsTheHeroThatAPackBrought) {
  BootToMenu();
  // Starts at 1, so pack 0 is the one still for sale; with it bought, the sale button has to go.
  for (int pack = 1; pack < kComboPackCount; ++pack) Prefs().SetInt(ComboPackKey(pack), 1);
  for (const char* control : {"OnShowSaleHero", "OnBuy"}) Tap(control);
  Until("PopupUnlock");
  for (const char* control : {"btnBack", "OnCollect"}) Tap(control);
  Step(2);
  ExpectText("txtName", HeroRecord(2).name);
  ExpectHidden("objSaleHero");
}

}  // namespace
}  // namespace ember
