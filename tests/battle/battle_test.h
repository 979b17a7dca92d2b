// The fixture of the battle scene's tests.
#pragma once

#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "fight/fight_test.h"

namespace ember {

class BattleTest : public FightTest {
 protected:
  static InGameManager& Battle() { return InGameManager::I(); }
  static InGameGUI& Gui() { return InGameGUI::I(); }
  static void SpendTheRevive() { Battle().RebornCounter = InGameManager::sMaxReborn; }
};

}  // namespace ember
