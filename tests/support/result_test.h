// The fixture of the tests of what follows a fight.
#pragma once

#include <algorithm>
#include <array>

#include "battle/in_game_gui.h"
#include "core/game_config.h"
#include "data/data_manager.h"
#include "driver/fight_setup.h"
#include "engine/ui/button.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"

namespace ember {

class ResultTest : public GameTest {
 protected:
  static constexpr std::array kOffers{DialogIndex::PopupRemoveAds, DialogIndex::PopupPackMoney, DialogIndex::PackCombo};

  static DataManager& Data() { return DataManager::I(); }

  static int AllFragments() {
    int sum = 0;
    for (int hero = 0; hero < kHeroCount; ++hero) sum += Data().GetFragment(hero);
    return sum;
  }

  static Node& InBattle(std::string_view name) { return *InGameGUI::I().GetNode().FindDeep(name); }

  static bool IsOnSale() {
    const BaseDialog* dialog = DialogManager::ShownDialog();
    return dialog && std::count(kOffers.begin(), kOffers.end(), dialog->dialogID) > 0;
  }

  void CloseHeroCard() {
    Until("objTaptap");
    Back();
    Wait(0.2f);
  }

  // Presses a button's handler with no regard for what covers it, as a second finger in the same step does.
  static void PressAgain(Node& button) { button.Get<Button>()->onClick(); }
};

}  // namespace ember
