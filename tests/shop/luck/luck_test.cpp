/*
 * Tests the games of chance and the life refill: the prize wheel alone and inside the free spin
 * popup, the lucky cards after a win, the life dialog and the blueprint. Where the outcome is
 * random, a test either fixes it, as with the marked wedge, or checks a range or a sum that holds
 * for whichever hero comes up. Repeated presses during adverts and effects check that one action
 * pays once.
 */
#include <vector>

#include "data/current_user.h"
#include "engine/scene/template.h"
#include "shop/luck/popup_blueprint.h"
#include "shop/luck/prize_wheel.h"
#include "support/result_test.h"

namespace ember {
namespace {

using Luck = ResultTest;

TEST_F(Luck, TheWheelPaysTheWedgeThatItStopsOnAndLosesNothingWhenHidden) {
  BootToBareMenu();
  auto& wheel = Instantiate<PrizeWheel>("luck/Wheel", &DialogManager::I().GetNode());
  for (int winner = 0; winner < PrizeWheel::kWedgeCount; ++winner) {
    std::vector<PrizeWheel::Wedge> wedges;
    // Wedge i holds i + 1 keys, so the amount paid tells which wedge it came from: winner 2 pays
    // 3.
    for (int i = 0; i < PrizeWheel::kWedgeCount; ++i) wedges.push_back({{RewardKind::EPIC_KEY, i + 1}, i == winner});
    wheel.SetWedges(wedges);
    const int keys = Data().epickey();
    wheel.RequestSpin("test", [](const Reward&, BaseDialog* dialog) { dialog->Close(); });
    Wait(5.8f);
    // Nothing may be credited while the wheel still turns: at 5.8 seconds the keys are unchanged,
    // and by 6.2 they are paid.
    EXPECT_EQ(Data().epickey(), keys);
    Wait(0.4f);
    EXPECT_EQ(wheel.WedgeUnderPointer(), winner);
    EXPECT_EQ(Data().epickey() - keys, winner + 1);
  }

  // The wedges of the last pass are still set, so the last one wins and pays kWedgeCount keys,
  // although the wheel is hidden and shown again during the spin.
  const int keys = Data().epickey();
  wheel.RequestSpin("test", {});
  wheel.SetActive(false);
  wheel.SetActive(true);
  Wait(7);
  EXPECT_EQ(Data().epickey() - keys, PrizeWheel::kWedgeCount);
}

TEST_F(Luck, TheFreeSpinTakesOneVideoAndCannotBeLeftWhileItTurns) {
  StartFight(*this, {.mode = GameMode::TRANING, .chapter = 3});
  Node& popup = InBattle("objFreeSpin");
  popup.SetActive(true);
  std::vector<std::string> amounts;
  for (const Text* text : popup.FindDeep("wheel")->GetAllInChildren<Text>()) amounts.push_back(text->GetText());
  EXPECT_THAT(amounts, testing::Contains("x60"));

  Adverts(AdvertPlan::Skip);
  Tap("OnSpin");
  Wait(2);
  ExpectText("txtRemainingValue", "0/5");
  Adverts(AdvertPlan::Watch);
  Tap("OnSpin");
  // A second press on the video button must not use up another spin; the counter has to read 1/5.
  PressAgain(*popup.FindDeep("btnVideo"));
  Until("the spin", [this] { return TextOf("txtRemainingValue") == "1/5"; });
  // The close button is pressed while the wheel turns, and the popup must still be there when the
  // prize arrives.
  PressAgain(*popup.FindDeep("btnClose"));
  Until(
      "the prize", [] { return DialogManager::ShownDialog(); }, 7);
  EXPECT_TRUE(popup.IsActive());
  ExpectHidden("OnSpin");

  DialogManager::Hide();
  // The popup may already have gone along with the prize; it is closed by hand only if it is still
  // there.
  if (popup.IsActive()) Tap("OnBack");
  Wait(1);
  EXPECT_FALSE(popup.IsActive());
  ExpectPref("remaining.freespin", 1);
}

TEST_F(Luck, OneCardIsFreeTheNextTakesAVideoAndTheLastIsOnlyShown) {
  StartFight(*this);
  WinFight();
  Until("PopupLuckyCard");
  Wait(2);
  ExpectHidden("OnClose");
  Tap("btnFree");
  PressAgain(*InBattle("Dealt1").FindDeep("btnFree"));
  CloseHeroCard();
  const int first = AllFragments();
  // The card's amount is random, so a range is checked, and the exact sum is kept for the
  // comparisons below.
  EXPECT_THAT(first, testing::AllOf(testing::Ge(2), testing::Le(5)));
  ExpectHidden("btnFree");

  Adverts(AdvertPlan::Skip);
  Tap("btnVideoAds");
  Wait(3);
  EXPECT_EQ(AllFragments(), first);
  Adverts(AdvertPlan::Watch);
  Tap("btnVideoAds");
  CloseHeroCard();
  const int both = AllFragments();
  EXPECT_GT(both, first);

  // Closing reveals what is left of the cards, and the unchanged sum shows that nothing more is
  // credited.
  Tap("OnClose");
  Until("PopupWin");
  EXPECT_EQ(AllFragments(), both);
}

TEST_F(Luck, LivesAreRefilledForFiftyGemsOrThreeVideosADay) {
  SetPref("life", 100);
  BootToBareMenu();
  const StoredInt& lives = CurrentUser::main().lifeSystem.LifeCurrent;
  // Two refills at 50 gems leave 49, one short of a third.
  Data().AddDiamond(149, "test");
  const Node& popup = DialogManager::Show(DialogIndex::PopupLife)->GetNode();
  for (int purchase = 1; purchase <= 2; ++purchase) {
    Tap("OnGem");
    // The second tap comes before the first refill has finished and must neither charge nor add:
    // lives go to 130, then 160.
    Tap("OnGem");
    Wait(3);
    EXPECT_EQ(lives, 100 + 30 * purchase);
  }
  Tap("OnGem");
  ExpectShown("MessageWithOptionDialog");
  EXPECT_EQ(Data().diamond(), 49);
  Back();

  // Four videos are tried and three count: 160 + 3 * 30 = 250.
  for (int video = 0; video < 4; ++video) {
    Tap("OnFree");
    PressAgain(*popup.FindDeep("btnFree"));
    Wait(10);
  }
  ExpectText("txtRemaining", "3/3");
  EXPECT_EQ(lives, 250);
}

TEST_F(Luck, TheBlueprintShowsAHeroThatCouldBeUnlockedAndCreditsNothing) {
  BootToBareMenu();
  // With 12 fragments for every hero, the label reads 12/10 whichever hero is drawn, and the sum
  // at the end shows that none were added.
  for (int hero = 0; hero < kHeroCount; ++hero) Data().AddFragment(hero, 12, "test");
  bool closed = false;
  Instantiate<PopupBlueprint>("ui/Popup/PopupBlueprint", &DialogManager::I().GetNode()).Show([&] { closed = true; });
  Tap("OpenCard");
  Tap("OnVideoAds");
  Tap("OpenCard");
  Until("OnUnlock");
  ExpectText("txtUnlockValue", "12/10");
  Tap("OnUnlock");
  Wait(1);
  EXPECT_TRUE(closed);
  EXPECT_EQ(AllFragments(), 12 * kHeroCount);
}

}  // namespace
}  // namespace ember
