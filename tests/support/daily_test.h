// A fixture for the daily features: the real menu, with the day's gift taken.
#pragma once

#include "data/data_manager.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"

namespace ember {

class DailyTest : public GameTest {
 protected:
  static DataManager& Data() { return DataManager::I(); }
  static DialogIndex FrontDialog() {
    return DialogManager::ShownDialog() ? DialogManager::ShownDialog()->dialogID : DialogIndex::None;
  }

  // Closes the reward dialog that must be open, once it has paid, and says whether it offered to double.
  bool TakeReward() {
    Wait(2.5f);
    EXPECT_EQ(FrontDialog(), DialogIndex::BuyZeniDialog);
    const bool doubles = IsShown("OnX2Rward");
    Back();
    return doubles;
  }

  void ExpectNothingFrom(std::string_view control, int index = 0) {
    const DialogIndex front = FrontDialog();
    Tap(control, index);
    Wait(1);
    EXPECT_EQ(FrontDialog(), front) << control << " " << index;
  }
};

}  // namespace ember
