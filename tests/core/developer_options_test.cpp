/*
 * Checks the developer panel, its cheats and the leak counter, and that they stay out of reach
 * unless the developer option is set. The option belongs to the host and has to be set before the
 * boot, which is why tests that compare both states quit and start again.
 */
#include "core/developer_options.h"
#include "battle/in_game_manager.h"
#include "core/detect_leaks.h"
#include "core/settings.h"
#include "core/test_components.h"
#include "data/data_manager.h"
#include "driver/fight_setup.h"
#include "engine/resources/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "fight/base_character.h"
#include "support/game_test.h"

namespace ember {
namespace {

class Developer : public GameTest {
 protected:
  void BootAsDeveloper() {
    host.options.developer = true;
    BootToBareMenu();
  }
};

TEST_F(Developer, TheSwitchesOfTheBootAndTheAdvertsAreOffAsShipped) {
  LaunchWithoutScene();
  for (const char* name : {"ClearCache", "isTest", "isUnlockLevel", "isCheatVideo", "TestAPK"})
    EXPECT_FALSE(Settings::Flag(name)) << name;
}

TEST_F(Developer, ThePanelIsThereOnlyWithTheOption) {
  BootToBareMenu();
  Press(platform::Key::F1);
  Step();
  EXPECT_FALSE(IsShown("objPanel"));
  Quit();
  BootAsDeveloper();
  // The same key that did nothing in the first run, so the option alone makes the difference.
  Press(platform::Key::F1);
  Step();
  ExpectShown("objPanel");
  ExpectText("txtValue", "10");
  Tap("btnUp");
  Step();
  ExpectText("txtValue", "11");
  // The number shown on the panel is the one the action uses: 10 at first, 11 after one tap.
  EXPECT_EQ(DeveloperOptions::Current().UnlockToLevel(), 11);
}

TEST_F(Developer, CheatCoinGrantsEveryCurrencyAndTheWipeLeavesNothingStored) {
  BootAsDeveloper();
  DeveloperOptions::Current().CheatCoin();
  DataManager& data = DataManager::I();
  EXPECT_EQ(data.zeni(), 99999999);
  EXPECT_EQ(data.diamond(), 99999999);
  EXPECT_EQ(data.GetFragment(13), 99999);
  EXPECT_EQ(data.GetStone(6), 99999);
  DeveloperOptions::Current().ClearData();
  // Runs a frame after the wipe, so that a save written by that frame would be noticed.
  Step();
  EXPECT_FALSE(Prefs().Has("SAVE_GAME_DATA"));
}

TEST_F(Developer, WinAndLoseDecideTheRunningFightAndOnlyLogOutsideOne) {
  host.options.developer = true;
  BootToBareMenu();
  // Both messages are announced before the calls that log them.
  ExpectError("WinGame: there is no fight running");
  ExpectError("LoseGame: there is no fight running");
  DeveloperOptions::Current().WinGame();
  DeveloperOptions::Current().LoseGame();
  // The fight below is a launch of its own, so the menu session ends first.
  Quit();

  StartFight(*this);
  DeveloperOptions::Current().WinGame();
  Until("PopupLuckyCard");  // The first clear of the level.
}

TEST_F(Developer, TheLeakCounterCountsNodesAndComponentsByName) {
  BootAsDeveloper();
  DetectLeaks& counter = Instantiate<DetectLeaks>("core/DetectLeaks", Scenes::I().Root().FindDeep("Developer"));
  // The first count creates the counter's own rows, which are nodes themselves. Taking the
  // baseline after it leaves the three new nodes as the difference.
  counter.Count();  // Its own rows are there now.
  const int nodes = counter.objectTypes.at("Node").allCounters;
  for (int i = 0; i < 3; ++i) Node::Create("Leaky");
  counter.Count();
  EXPECT_EQ(counter.objectTypes.at("Node").allCounters, nodes + 3);
  EXPECT_EQ(counter.sortedObjectTypes.front().first, "Node");
  const auto& names = counter.objectTypes.at("Node").sortedObjectInstances;
  EXPECT_EQ(counter.objectTypes.at("Node").objectInstances.at("Leaky"), 3);
  // Instances are sorted by falling count, so neighbours may be equal but never rise.
  for (std::size_t i = 1; i < names.size(); ++i) EXPECT_GE(names[i - 1].second, names[i].second);
}

TEST_F(Developer, TheTestComponentCopiesItsRecordThroughJsonOnlyUnderTheEditor) {
  for (const bool editor : {false, true}) {
    host.options.editor = editor;
    LaunchWithoutScene();
    Node& node = Instantiate("core/DeveloperTests");
    const ember::Test& test = *node.GetInChildren<ember::Test>();
    // With the editor the copy equals the original and show is false; without it the copy differs
    // and show is true.
    EXPECT_EQ(test.t2 == test.t1, editor);
    EXPECT_EQ(test.show, !editor);
    EXPECT_EQ(test.t1.eTest, ETest::C);
    Quit();
  }
}

}  // namespace
}  // namespace ember
