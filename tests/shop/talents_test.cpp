/*
 * Plays the talent roulette through its dialog and checks that each paid spin costs the price
 * shown and yields one upgrade, even if the dialog or the game ends first. The fixture prepares
 * coins, upgrade slots and the guided state and then opens the dialog, which the tests work by
 * control name.
 */
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/resources/preferences.h"
#include "engine/text/localization.h"
#include "shop/talents/talent_text.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"

namespace ember {
namespace {

class TalentRoulette : public GameTest {
 protected:
  // Coins, slots and the guided flag are set before the dialog is shown, so that it opens on them.
  void Open(int coins, int slots, bool guided = false) {
    BootToBareMenu();
    Data().AddZeni(coins, "cheat");
    Data().talentData.upgradeSlot = slots;
    Prefs().SetInt("PopupTalent", guided);
    DialogManager::Show(DialogIndex::popupTalent);
    Wait(0.5f);
  }

  static DataManager& Data() { return DataManager::I(); }
  static int Price() { return Tables().configTalentData.UpgradeCoin(); }
};

TEST_F(TalentRoulette, ARouletteChargesThePriceShownOnceAndRaisesTheTalentItStopsOn) {
  Open(100000, 2);
  const int price = std::stoi(TextOf("txtCoinUpgrade"));
  // While the roulette turns, a second press must not charge again, and neither way back may cut
  // it short.
  for (const char* control : {"OnUpgrade", "OnUpgrade", "OnBack"}) Tap(control);
  Back();
  Until("objTalentUpgrade");

  EXPECT_EQ(Data().zeni(), 100000 - price);
  EXPECT_EQ(Data().GetTalentUpgradeCount(), 1);
  for (int id = 0; id < kTalentCount; ++id) {
    const auto talent = static_cast<ETalent>(id);
    // A talent that was never raised has level -1, and its first upgrade brings it to 0. The title
    // on the result tells which one to expect at 0.
    EXPECT_EQ(Data().GetTalentLevel(talent), TalentTitle(talent) == TextOf("txtTitleTalentUpgrade") ? 0 : -1) << id;
  }
}

TEST_F(TalentRoulette, APaidRouletteEndsInItsUpgradeWhenTheDialogIsClosedOrTheGameQuitsOrIsKilled) {
  Open(100000, 2);
  int paid = std::stoi(TextOf("txtCoinUpgrade"));
  Tap("OnUpgrade");
  // Closing delivers the upgrade at once. The long wait then shows that the abandoned roulette
  // does not deliver it again.
  DialogManager::ShownDialog()->Close();
  EXPECT_EQ(Data().GetTalentUpgradeCount(), 1);
  Wait(15);
  EXPECT_EQ(Data().GetTalentUpgradeCount(), 1);

  // Reads the price before pressing, since the label may change with the upgrade.
  const auto spinAgain = [this] {
    DialogManager::Show(DialogIndex::popupTalent);
    Wait(0.5f);
    const int price = std::stoi(TextOf("txtCoinUpgrade"));
    Tap("OnUpgrade");
    return price;
  };
  paid += spinAgain();
  Quit();
  BootToBareMenu();
  EXPECT_EQ(Data().GetTalentUpgradeCount(), 2);
  EXPECT_EQ(Data().zeni(), 100000 - paid);

  // Its price and its upgrade are stored together.
  Data().talentData.upgradeSlot = 3;
  paid += spinAgain();
  Wait(2);
  Kill();
  BootToBareMenu();
  EXPECT_EQ(Data().GetTalentUpgradeCount(), 3);
  EXPECT_EQ(Data().zeni(), 100000 - paid);
}

TEST_F(TalentRoulette, WithoutASlotNothingIsCharged) {
  Open(100000, 0);
  Tap("OnUpgrade");
  EXPECT_TRUE(DialogManager::I().HasToolTip());
  EXPECT_EQ(Data().zeni(), 100000);
}

TEST_F(TalentRoulette, TheGuidedUpgradeIsFreeAndTheNextIsNot) {
  // With no coins at all, only a free upgrade can go through.
  Open(0, 2, /*guided=*/true);
  ExpectText("txtCoinUpgrade", Localized("Menu.Free"));
  Tap("OnUpgrade");
  Until("objTalentUpgrade");
  Wait(1.5f);
  ExpectText("txtCoinUpgrade", std::to_string(Price()));
  EXPECT_EQ(Data().GetTalentUpgradeCount(), 1);
}

TEST_F(TalentRoulette, TipsAndResultsCountFromTheSameCooldowns) {
  BootToBareMenu();
  EXPECT_EQ(TalentFigure(ETalent::SKILL_SPECIAL, -1), "5s");
  EXPECT_THAT(TalentTip(ETalent::SKILL_SPECIAL), testing::HasSubstr(" 5 "));
  EXPECT_THAT(TalentTip(ETalent::SKILL_ULTIMATE), testing::HasSubstr(" 10 "));
}

}  // namespace
}  // namespace ember
