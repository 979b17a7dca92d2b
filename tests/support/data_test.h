// The fixture for tests of the rules and the stored data: the boot scene's managers with their data loaded, and no
// screen that would go on to change anything.
#pragma once

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "support/game_test.h"

namespace ember {

class DataTest : public GameTest {
 protected:
  DataTest() {
    AddFile("templates/core/BootScreen.xml", "<Node/>");
    Open();
  }

  void Open() {
    Launch();
    ConfigDataManager::I().Init();
    Data().Init();
    Game().Init();
    Step();
  }

  // Quits, and launches again after `away`.
  void Reopen(std::chrono::seconds away = {}) {
    Quit();
    Pass(away);
    Open();
  }

  void Pass(std::chrono::seconds time) { Clock(static_cast<double>(time.count())); }

  static DataManager& Data() { return DataManager::I(); }
  static GameManager& Game() { return GameManager::I(); }
  static CurrentUser& Profile() { return CurrentUser::main(); }
};

}  // namespace ember
