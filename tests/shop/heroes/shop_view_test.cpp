/*
 * Plays the hero screen: gaining levels, unlocking heroes, moving the carousel, reading the
 * feature notes and following the guide. A test sets an exact wallet, taps a control and compares
 * the whole wallet afterwards, so a refusal must charge nothing and a purchase just its price.
 * Some states are written straight to the preferences, where the level counts from zero while the
 * screen counts from one.
 */
#include "shop/heroes/heroes_test.h"

#include "shop/heroes/hero_purchases.h"

namespace ember {
namespace {

using HeroScreen = HeroesTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(HeroScreen, ALevelCostsWhatIsShownAndASecondTapDuringTheEffectNothing) {
  SetPref("hero0.level", 10);
  SetPref("hero0..rankuped", 1);
  // Past the first rank a level also asks for campaign progress. Without this the tap would be
  // refused, as the message with "level 1.11" in the next test shows.
  SetPref("campaign.target.level", 10);
  Open();
  SetWallet({.coins = 30'000, .fragments = 9});
  ExpectText("txtCostUpgrade", "12000");
  Tap("OnUpgradeHero");
  // Taps the place of the upgrade button while the effect of the first tap still runs; the wallet
  // must show one charge of 12,000 coins and 3 fragments.
  TapAt({380, -276});
  EXPECT_EQ(Held(), (Wallet{.coins = 18'000, .fragments = 6}));
  // The stored level went from 10 to 11, which reads as 12.
  ExpectText("txtLevel", "Level 12/20");
  EXPECT_EQ(DataManager::I().GetDailyMission(TypeMission::UPGRADE_HERO).number, 1);

  Wait(1);
  TapAt({380, -276});
  // The same point buys a level once the effect is over, from 11 to 12, so it was the effect that
  // held back the earlier tap.
  EXPECT_EQ(HeroRecord(0).getLevel(), 12);
}

TEST_F(HeroScreen, ARefusedLevelSaysWhyAndChargesNothing) {
  Open();
  // The first level costs 1500 coins and 2 fragments. Both are one short here, and the fragments
  // are named first.
  ExpectRefusal("OnUpgradeHero", {.coins = 1499, .fragments = 1}, "Fragments");
  ExpectRefusal("OnUpgradeHero", {.coins = 1499, .fragments = 2}, "Coins");
  // A stored 9 reads as level 10, the cap of the first rank, so even a full wallet is told to
  // evolve.
  Prefs().SetInt("hero0.level", 9);
  ExpectRefusal("OnUpgradeHero", {.coins = 99'999, .fragments = 9}, "Evolve");
  HeroRecord(0).OnUpRank();
  HeroRecord(0).AddLevel();
  ExpectRefusal("OnUpgradeHero", {.coins = 99'999, .fragments = 9}, "level 1.11");
  EXPECT_EQ(HeroRecord(0).getLevel(), 10);
  // A chapter has fifteen levels and the index counts from zero: 14 is the last of chapter 1 and
  // 15 the first of chapter 2.
  EXPECT_EQ(ChapterLevelLabel(14), "1.15");
  EXPECT_EQ(ChapterLevelLabel(15), "2.1");
}

TEST_F(HeroScreen, EachWayToUnlockTakesItsOwnPriceAndSelectsTheHero) {
  struct Case {
    int hero;
    const char *control, *complaint, *priceLabel, *shownPrice;
    Wallet tooLittle, price;
  };
  Open();
  for (const Case& c :
       {Case{2, "btnBuy", "Gems", "txtGemUnlock", "1000", {.gems = 999}, {.gems = 1000}},
        Case{7, "btnUnlockTicket", "Tickets", "txtTicketUnlock", "10", {.tickets = 9}, {.tickets = 10}},
        Case{9, "btnBuyFragment", "Fragments", nullptr, nullptr, {.fragments = 29}, {.fragments = 30}}}) {
    Browse(c.hero);
    if (c.priceLabel) ExpectText(c.priceLabel, c.shownPrice);
    ExpectRefusal(c.control, c.tooLittle, c.complaint);
    EXPECT_FALSE(HeroRecord(c.hero).getUnlocked());
    SetWallet(c.price);
    Tap(c.control);
    // The wallet held exactly the price, so anything left over or taken besides would show.
    EXPECT_EQ(Held(), Wallet{});
    EXPECT_TRUE(HeroRecord(c.hero).getUnlocked());
    EXPECT_EQ(GameManager::I().cachePlayerStory.Get(), c.hero);
    Wait(2);
  }
  Browse(0);
  Tap("OnSelectHero");
  EXPECT_EQ(GameManager::I().player.Get(), 0);
  ExpectHidden("OnSelectHero");
}

TEST_F(HeroScreen, ALockedHeroShowsOnlyTheWaysThatLeadToIt) {
  Open();
  // Lists the offered buttons in the order of the array, each name followed by a space, which is
  // why the expected texts end in one.
  const auto offers = [&](int hero) {
    Browse(hero);
    std::string names;
    for (const char* name : {"btnBuy", "btnBuyFragment", "btnUnlockTicket", "btnUnlockInDaily", "btnUpgrade"})
      if (IsShown(name)) names += std::string(name) + " ";
    return names;
  };
  EXPECT_EQ(offers(1), "btnUnlockInDaily ");
  EXPECT_EQ(offers(7), "btnUnlockTicket ");
  EXPECT_EQ(offers(3), "btnBuy btnBuyFragment ");
  ExpectText("txtLevel", "Level 1/10");
  ExpectText("txtButtonUnlockFragment", "LEVEL 3.1");
  // Thirty fragments are the price of hero 9 above; here the campaign level is what is missing.
  ExpectRefusal("btnBuyFragment", {.fragments = 30}, "level 3.1");
}

TEST_F(HeroScreen, NothingCanBeBoughtUntilTheCarouselHasStoppedOnItsHero) {
  SetPref("hero2.unlock", 1);
  Open();
  // Hero 2 gets its fragments here and hero 0 through SetWallet, since `shown` is still 0. Either
  // could pay for a level, so an early tap on whichever hero would cost coins.
  DataManager::I().AddFragment(2, 9, DataManager::kCheat);
  SetWallet({.coins = 9000, .fragments = 9});
  // Taps directly, because Browse would wait until the carousel has stopped.
  Tap("Jump(2)");
  TapAt({380, -276});
  EXPECT_EQ(DataManager::I().zeni(), 9000);
  ExpectText("txtName", HeroRecord(0).name);
  Wait(1);
  ExpectText("txtName", HeroRecord(2).name);
}

TEST_F(HeroScreen, FeaturesOpenWithTheLevelAndTheLastLevelOffersNothingMore) {
  Open();
  EXPECT_THAT(TextOf("txtHp"), HasSubstr("+"));
  Tap("OnBtnFeature(4)");
  ExpectText("txtInfo", "upgrade to level <color=red>30</color> to be unlocked");
  Wait(2.1f);
  Prefs().SetInt("hero0.level", HeroRecord(0).MaxLevel);
  Prefs().SetInt("hero0..rankuped", HeroRecord(0).getMaxRank_Upped());
  ViewManager::RefreshView();
  Tap("OnBtnFeature(4)");
  ExpectText("txtInfo", "<color=#6FEE55>+3%</color> all hero");
  // The plus is the gain of the next level, and at the last level there is none.
  EXPECT_THAT(TextOf("txtHp"), Not(HasSubstr("+")));
  for (const char* name : {"btnUpgrade", "btnRankup", "stoneProgress", "levelFragments"}) ExpectHidden(name);
}

TEST_F(HeroScreen, TheGuideWaitsUntilTheFirstHeroCanGainALevel) {
  SetPref("ShopView", 0);
  Open();
  EXPECT_EQ(Prefs().GetInt("ShopView"), 0);
  // Exactly the price of the first level. The guide did not start with an empty wallet, and the
  // screen is left and opened again to let it start now.
  SetWallet({.coins = 1500, .fragments = 2});
  Back();
  Until("MenuView");
  Open();
  Until("Spotlight");
  Tap("OnUpgradeHero");
  Wait(1);
  ExpectHidden("Spotlight");
  EXPECT_EQ(HeroRecord(0).getLevel(), 1);
}

}  // namespace
}  // namespace ember
