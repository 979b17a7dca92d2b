/*
 * Converts hero fragments and merges or splits stones through the dialog's controls. Open prepares
 * the tab and the state of the guide, Pick chooses the two heroes, and Dismiss names the dialog
 * expected as the outcome, which tells a refusal from a success. The amounts held are then
 * compared with the prices.
 */
#include "core/play_state.h"
#include "data/data_manager.h"
#include "engine/text/localization.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"

namespace ember {
namespace {

class Conversion : public GameTest {
 protected:
  // The preference is set before the boot and the tab before the dialog is shown. State 0 starts
  // the guide.
  void Open(int tab, int guideState = 2) {
    SetPref("PopupConvert", guideState);
    BootToBareMenu();
    PlayState::I().idTab = tab;
    DialogManager::Show(DialogIndex::PopupConvert);
  }

  void Pick(int from, int to) {
    for (const std::string& control :
         {fmt::format("OnSelectCard({})", from), std::string("cardConvert2"), fmt::format("OnSelectCard({})", to)}) {
      Wait(0.5f);
      Tap(control);
    }
    Wait(0.5f);
  }

  // Closes the dialog that the last tap must have opened.
  void Dismiss(DialogIndex expected) {
    Wait(1);
    // A failed assertion leaves only this helper, so the test goes on with the dialog still open.
    ASSERT_EQ(DialogManager::ShownDialog()->dialogID, expected);
    DialogManager::Hide();
  }

  static DataManager& Data() { return DataManager::I(); }
};

TEST_F(Conversion, TheGuidedConversionIsFreeAndProvidesItsFragments) {
  Open(0, /*guideState=*/0);
  Pick(0, 1);
  Tap("OnConvertGold");
  Dismiss(DialogIndex::BuyZeniDialog);
  EXPECT_EQ(Data().zeni(), 0);
  // Nothing was held before: the guide supplies the fragments, and the conversion uses them up.
  EXPECT_EQ(Data().GetFragment(0), 0);
  EXPECT_EQ(Data().GetFragment(1), 3);
  EXPECT_NE(TextOf("txtCoinConvert"), "Free");
}

TEST_F(Conversion, NothingChangesUntilHeroesCoinsAndFragmentsAreThere) {
  Open(0);
  Tap("OnConvertGold");
  Dismiss(DialogIndex::MessageDialog);
  Pick(2, 13);
  Tap("OnConvertGold");
  Dismiss(DialogIndex::MessageWithOptionDialog);
  // Exactly the price shown, so the coins must end at zero.
  Data().AddZeni(std::stoi(TextOf("txtCoinConvert")), "cheat");
  Tap("OnConvertGold");
  Dismiss(DialogIndex::MessageShopViewDialog);
  Data().AddFragment(2, 6, "cheat");
  Adverts(AdvertPlan::Skip);
  Tap("OnConvertVideo");
  Wait(7);
  // A skipped video costs no fragments.
  EXPECT_EQ(Data().GetFragment(2), 6);

  Tap("OnConvertGold");
  Dismiss(DialogIndex::BuyZeniDialog);
  EXPECT_EQ(Data().zeni(), 0);
  // Five of the six fragments are spent, for three of the other hero.
  EXPECT_EQ(Data().GetFragment(2), 1);
  EXPECT_EQ(Data().GetFragment(13), 3);
  EXPECT_EQ(Data().GetDailyMission(TypeMission::CONVERT_CARD).number, 1);
}

TEST_F(Conversion, StonesMergeAndSplitForGemsWithinTheirKinds) {
  Open(1);
  Data().EarnStone(5, 3, "cheat");
  // Merging costs 80 gems and splitting 90: 169 leaves 89, one short, until a gem is added.
  Data().AddDiamond(169, "cheat");
  Tap("OnSelectStone(6)");
  Dismiss(DialogIndex::MessageDialog);
  Tap("OnSelectStone(5)");
  Tap("OnMerge");
  Dismiss(DialogIndex::BuyZeniDialog);
  EXPECT_EQ(Data().diamond(), 89);
  // The merge used up the chosen stones, so a new choice is needed first.
  Tap("OnMerge");
  ExpectText("msg", Localized("Other.ChooseSoul"));
  Dismiss(DialogIndex::MessageDialog);

  Tap("GoToPanel(2)");
  Tap("OnSelectStone(6)");
  Tap("OnSplit");
  ExpectText("msg", Localized("Other.NotEnoughGem"));
  Dismiss(DialogIndex::MessageDialog);
  Data().AddDiamond(1, "cheat");
  Tap("OnSplit");
  Dismiss(DialogIndex::BuyZeniDialog);
  EXPECT_EQ(Data().diamond(), 0);
  EXPECT_EQ(Data().GetStone(5), 3);
  EXPECT_EQ(Data().GetStone(6), 0);
}

}  // namespace
}  // namespace ember
