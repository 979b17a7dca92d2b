/*
 * Drives the dialogs that hand out rewards and compares the balances in DataManager after each way
 * a dialog can end. The fixture boots to a bare menu and supplies a shared list of interruptions;
 * a second fixture derives from it for dialogs that turn over several cards. The loops keep one
 * profile across their passes, so where passes pay the same currency the expected balance is a
 * running total. Waits belong to the checks, because credit comes as icons land or cards turn, not
 * at the moment a dialog is shown.
 */
#include <set>
#include <utility>
#include <vector>

#include "data/data_manager.h"
#include "services/ads_manager.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/params/currency_params.h"
#include "ui/params/hero_params.h"
#include "ui/params/pack_params.h"
#include "ui/params/reward_params.h"

namespace ember {
namespace {

constexpr float kFlight = 2.5f;  // Seconds after which flying icons have landed.

class RewardDialogs : public GameTest {
 protected:
  RewardDialogs() { BootToBareMenu(); }

  static DataManager& Data() { return DataManager::I(); }
  static void ShowGems(int value) { DialogManager::Show(DialogIndex::BuyZeniDialog, GemDialogParams{value}); }

  // The ways in which a dialog that still owes something can end.
  std::vector<std::pair<const char*, Action>> Interruptions() {
    const Action relaunch = [this] {
      Quit();
      BootToBareMenu();
    };
    // A phone may end a paused game without a word.
    const Action pauseAndKill = [this] {
      Send({.kind = platform::InputEvent::Kind::Pause});
      Step();
      Kill();
      BootToBareMenu();
    };
    // Or end it while it still runs, once the frame that opened the dialog is stored; what is owed is then credited
    // at the next launch.
    const Action kill = [this] {
      Step();
      Kill();
      BootToBareMenu();
    };
    // Going back leaves the game running, while the other three end in a new boot to the bare
    // menu. After any of them a test can show its next dialog straight away.
    return {{"back", [this] { Back(); }}, {"quit", relaunch}, {"pause", pauseAndKill}, {"kill", kill}};
  }
};

TEST_F(RewardDialogs, EachKindIsCreditedOnceThoughTheDialogIsWalkedInAgain) {
  struct Case {
    DialogParams params;
    CurrencyType currency;
    int id;
    bool offersVideo;
  };
  for (const Case& c : {Case{BuyZeniDialogParams{13}, CurrencyType::ZENIE, 0, false},
                        Case{GemDialogParams{13}, CurrencyType::GEM, 0, true},
                        Case{HeroFragmentDialogParams{13, 4}, CurrencyType::FRAGMENT, 4, true},
                        Case{CommonKeyDialogParams{13}, CurrencyType::KEY_COMMON, 0, true},
                        Case{EpicKeyDialogParams{13}, CurrencyType::KEY_EPIC, 0, true},
                        Case{StoneDialogParams{13, 5}, CurrencyType::STONE, 5, false},
                        Case{TicketSpinDialogParams{13}, CurrencyType::TICKET_SPIN, 0, false}}) {
    SCOPED_TRACE(ToInt(c.currency));
    DialogManager::Show(DialogIndex::BuyZeniDialog, c.params);
    // Closing a message that lay above makes the dialog walk in a second time, which must not
    // start a second payment.
    ShowMessage("Above")->Close();
    Wait(kFlight);
    EXPECT_EQ(IsShown("btnVideo"), c.offersVideo);
    Tap("btnExit");
    DialogManager::Show(DialogIndex::BuyZeniDialog);  // Without a record it has nothing to give.
    Tap("btnClaim");
    Wait(kFlight);
    // Still 13, not 26. Each case has a currency of its own, so no case adds to the balance that
    // another one checks.
    EXPECT_EQ(Data().Balance(c.currency, c.id), 13);
  }
}

TEST_F(RewardDialogs, AVideoDoublesEverySixthTriplesAndADayHasSeven) {
  Adverts(AdvertPlan::Skip);
  ShowGems(10);
  Tap("btnVideo");
  Until("btnExit");
  Wait(kFlight);
  EXPECT_EQ(Data().diamond(), 10);

  Adverts(AdvertPlan::Watch);
  // Starts at 0 although 10 gems are already credited, because the dialog with the skipped video
  // is still open and a multiple covers its whole payout: the first watched video takes the
  // balance from 10 to 20, not to 30. The seven multiples add up to 15, so the loop ends at 150.
  int expected = 0;
  for (const int multiple : {2, 2, 2, 2, 2, 3, 2}) {
    Until("a video", [] { return AdsManager::Instance().IsVideoReady(); });
    Tap("btnVideo");
    Until("btnClaim");
    Wait(kFlight);
    ExpectText("cardAmount", fmt::format("x{}", 10 * multiple));
    EXPECT_EQ(Data().diamond(), expected += 10 * multiple);
    Tap("btnClaim");
    ShowGems(10);
  }
  // The last pass of the loop opened an eighth dialog, and this one must come without the offer.
  // The skipped video did not use up one of the seven.
  Until("btnClaim");
  ExpectHidden("btnVideo");
}

TEST_F(RewardDialogs, APackCreditsEveryLineOnceHoweverItEnds) {
  auto endings = Interruptions();
  endings.emplace_back("on time", [] {});
  // The kill in Interruptions() comes one step after the dialog opens. This one comes a second
  // later, still short of the time that kFlight allows for landing.
  endings.emplace_back("killed in flight", [this] {
    Wait(1);
    Kill();
    BootToBareMenu();
  });
  int packs = 0;
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    DialogManager::Show(DialogIndex::PopupBuyPacks, BuyPackDialogParams::OnGetPackKey("test", 9));
    end();
    Wait(kFlight);
    // The button is there only if the dialog outlived its ending, so it is pressed on condition.
    if (IsShown("OnCollect")) Tap("OnCollect");
    ++packs;
    // After the third pass, for example, this must read 150 keys. A pack that is lost or paid
    // twice fails in the pass where it happens, and the trace names the ending.
    EXPECT_EQ(Data().epickey(), 50 * packs);
    EXPECT_EQ(Data().GetStone(6), 25 * packs);
    EXPECT_EQ(Data().diamond(), 20000 * packs);
    EXPECT_EQ(Data().saveData.freeRevival, 50 * packs);
  }
  // Without a record of what was bought there is no pack to show.
  EXPECT_EQ(DialogManager::Show(DialogIndex::PopupBuyPacks), nullptr);
}

TEST_F(RewardDialogs, AHeroCardStaysUntilItHasTurnedAndDoublesOnce) {
  DialogManager::Show(DialogIndex::PopupShowCardHero, PopupShowCardHeroParams{2, 4, true});
  // Neither the back key nor a tap may close the card while it turns, and nothing is credited
  // until it has.
  Back();
  TapAt({400, 0});
  EXPECT_EQ(Data().GetFragment(2), 0);
  Until("btnVideoX2");
  EXPECT_EQ(Data().GetFragment(2), 4);

  // The position is read once, while the button is up, so that the second press lands on the same
  // spot whatever is there by then. The first press raises 4 fragments to 8, and the second must
  // leave them at 8.
  const Vec2 button = DialogManager::ShownDialog()->GetNode().FindDeep("btnVideoX2")->WorldPosition();
  for (int press = 0; press < 2; ++press) {
    TapAt(button);
    Wait(10);
    EXPECT_EQ(Data().GetFragment(2), 8);
  }
  Back();
  ExpectHidden("PopupShowCardHero");
}

class Reveal : public RewardDialogs {
 protected:
  // Both cards get fixed contents, which replace what they were constructed with, so the balances
  // can be foretold without a chest's random roll.
  static void ShowGemsAndKeys() {
    RewardParams cards{{CardData(0, 0), CardData(0, 0)}, "common"};
    cards.listData[0].OnSetGemValue(30);
    cards.listData[1].OnSetEpicKeyValue(2);
    DialogManager::Show(DialogIndex::PopupShowReward, cards);
  }

  // Summed over all heroes, because the hero on an added card is not known beforehand.
  static int Fragments() {
    int sum = 0;
    for (int hero = 0; hero < kHeroCount; ++hero) sum += Data().GetFragment(hero);
    return sum;
  }
};

TEST_F(Reveal, CardsPayAsTheyTurnAndAVideoAddsOneMore) {
  ShowGemsAndKeys();
  Until("btnNextCard");
  Tap("btnNextCard");  // Too early: the first card is still turning.
  EXPECT_EQ(Data().diamond(), 0);
  Wait(1);
  ExpectText("txtItemsRemaining", "1");
  EXPECT_EQ(Data().diamond(), 30);
  EXPECT_EQ(Data().epickey(), 0);

  Tap("btnNextCard");
  Until("btnVideoAds");
  ExpectText("cardName", "EPIC KEY");
  EXPECT_EQ(Data().epickey(), 2);
  Adverts(AdvertPlan::Skip);
  Tap("btnVideoAds");
  Wait(10);
  EXPECT_EQ(Fragments(), 0);

  Adverts(AdvertPlan::Watch);
  Tap("btnVideoAds");
  Wait(10);
  ExpectHidden("btnVideoAds");
  Tap("btnNextCard");
  Tap("OnClose");
  // The card added by the video holds two or three fragments of some hero. The skipped video
  // before it added none.
  EXPECT_THAT(Fragments(), testing::AnyOf(2, 3));
  EXPECT_EQ(Data().diamond(), 30);
}

TEST_F(Reveal, CutShortItStillPaysEveryCard) {
  int reveals = 0;
  for (const auto& [name, end] : Interruptions()) {
    SCOPED_TRACE(name);
    ShowGemsAndKeys();
    // The button for the next card is never pressed, so the second card is still unturned when the
    // ending comes, and its keys are owed.
    Wait(2);
    end();
    ++reveals;
    EXPECT_EQ(Data().diamond(), 30 * reveals);
    EXPECT_EQ(Data().epickey(), 2 * reveals);
  }
  EXPECT_EQ(DialogManager::Show(DialogIndex::PopupShowReward, RewardParams{}), nullptr);
}

TEST_F(Reveal, ChestsRollHeroesAndThenStonesWithinTheirBounds) {
  Data().AddFragment(0, 100, DataManager::kCheat);  // So that the draw no longer favours the first hero.
  EXPECT_EQ(RewardParams::OnGecCommonData().listData.front().ID, 0);

  // The bounds of one chest: how many of its cards come first as heroes, how many cards it has,
  // the range of fragments on a hero card, the stones on each stone card and the highest stone
  // kind.
  struct Case {
    RewardParams (*roll)();
    std::size_t heroCards, cards;
    int fewest, most, stones, bestStone;
  };
  // The second case, for example, has five cards: three heroes with 6 to 11 fragments each, then
  // two stone cards with 2 stones each, of kinds up to 6.
  for (const Case& c :
       {Case{RewardParams::OnGecCommonData, 2, 3, 2, 3, 1, 2}, Case{RewardParams::OnGetEpicData, 3, 5, 6, 11, 2, 6},
        Case{RewardParams::OnGetEpicDatax10, 3, 5, 60, 110, 20, 6},
        Case{RewardParams::OnGetEpicData2, 3, 5, 4, 7, 1, 2}}) {
    std::set<int> heroes, fragments, kinds;
    // Enough rolls for every hero and both ends of each range to turn up. The checks below ask for
    // equality, so they fail when a bound is passed and also when it is never reached.
    for (int i = 0; i < 500; ++i) {
      const std::vector<CardData> cards = c.roll().listData;
      ASSERT_EQ(cards.size(), c.cards);
      for (std::size_t k = 0; k < cards.size(); ++k) {
        const bool isHero = k < c.heroCards;
        ASSERT_EQ(cards[k].itemType, isHero ? CardData::ItemType::HERO : CardData::ItemType::STONE);
        (isHero ? heroes : kinds).insert(cards[k].ID);
        if (isHero) fragments.insert(cards[k].value);
        if (!isHero) ASSERT_EQ(cards[k].value, c.stones);
      }
    }
    EXPECT_EQ(heroes.size(), kHeroCount);
    EXPECT_EQ(*fragments.begin(), c.fewest);
    EXPECT_EQ(*fragments.rbegin(), c.most);
    EXPECT_EQ(*kinds.rbegin(), c.bestStone);
  }
}

}  // namespace
}  // namespace ember
