/*
 * Follows a hero's evolution from payment to result. The rank is paid for either with gems and
 * fragments or with watched videos, and both ways end in the PopupUnlock dialog. That dialog is
 * also opened directly, to test its unlocking and its refusal to close early. The last test walks
 * the gallery of ranks.
 */
#include "shop/heroes/heroes_test.h"

#include "engine/text/text_case.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/params/hero_params.h"

namespace ember {
namespace {

using Evolution = HeroesTest;

TEST_F(Evolution, TakesGemsAndFragmentsAndAsksForTheGemsFirst) {
  Open();
  Tap("OnRankup");
  ExpectText("txtGemRequire", "400");
  ExpectText("txtStoneRequire", "10");
  // Both amounts are one short here, and the message must name the gems. With 400 gems the
  // fragments are the complaint that remains.
  ExpectRefusal("btnPay", {.gems = 399, .fragments = 9}, "Gems");
  ExpectRefusal("btnPay", {.gems = 400, .fragments = 9}, "Fragments");
  SetWallet({.gems = 401, .fragments = 12});
  Tap("btnPay");
  EXPECT_EQ(Held(), (Wallet{.gems = 1, .fragments = 2}));
  Until("OnBack");
  ExpectShown("PopupUnlock");
  ExpectShown("txtName");
  ExpectText("txtName", "Evolution of " + ToUpper(HeroRecord(0).name));
  Wait(2);
  Back();
  EXPECT_EQ(HeroRecord(0).getRank(), ERank::C);
  ExpectText("txtLevel", "Level 1/20");
}

TEST_F(Evolution, CountsOnlyWatchedVideosAndEvolvesAtOrPastTheNeed) {
  // Seven videos are already counted. A skipped one must leave 7, and one watched to the end must
  // then be enough for the rank.
  SetPref("hero0.D", 7);
  Open();
  Tap("OnRankup");
  Adverts(AdvertPlan::Skip);
  Tap("OnRankupByVideo");
  Wait(7);
  EXPECT_EQ(Prefs().GetInt("hero0.D"), 7);
  EXPECT_EQ(HeroRecord(0).getRank_Upped(), 0);

  const Wallet before = Held();
  Adverts(AdvertPlan::Watch);
  Tap("OnRankupByVideo");
  Until("PopupUnlock");
  EXPECT_EQ(HeroRecord(0).getRank_Upped(), 1);
  EXPECT_EQ(Held(), before);
}

TEST_F(Evolution, TheResultUnlocksOnceAndCannotBeLeftBeforeItsEffectEnds) {
  BootToBareMenu();
  // Without parameters there is no hero to present, so no dialog comes back.
  EXPECT_EQ(DialogManager::Show(DialogIndex::PopupUnlock), nullptr);
  DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = 5});
  EXPECT_TRUE(HeroRecord(5).getUnlocked());
  EXPECT_EQ(GameManager::I().player.Get(), 5);
  Back();
  ExpectShown("PopupUnlock");

  // Another hero is selected by hand and a message is opened and closed on top. Had the popup
  // unlocked again on coming back to the front, the selection would be 5 once more.
  GameManager::I().player = 0;
  ShowMessage("Above it")->Close();
  EXPECT_EQ(GameManager::I().player.Get(), 0);
  Wait(2);
  ExpectText("txtName", "You unlocked " + ToUpper(HeroRecord(5).name));
  Back();
  ExpectHidden("PopupUnlock");
}

TEST_F(Evolution, TheGalleryRunsFromTheFirstRankToTheLast) {
  Open();
  Browse(3);
  Tap("OnShowInfoRank");
  ExpectHidden("OnPrev");
  // From the first rank, four steps reach the last of five.
  for (int step = 0; step < 4; ++step) Tap("OnNext");
  ExpectHidden("OnNext");
  Back();

  Browse(9);  // Locked, and with only three ranks.
  Tap("OnShowInfoRank");
  ExpectHidden("OnNext");
  for (int step = 0; step < 2; ++step) Tap("OnPrev");
  ExpectHidden("OnPrev");
}

}  // namespace
}  // namespace ember
