/*
 * Runs driver scripts against a small made-up screen and against the booted game. Play carries out
 * a script line by line and throws DriverError when a line fails, which FailureOf turns into text
 * to compare. The later tests cover going home past dialogs and rewards, an advert during a pause,
 * and the check that reports broken content files.
 */
#include "content/check.h"
#include "data/data_manager.h"
#include "engine/ui/button.h"
#include "services/ads_manager.h"
#include "support/game_test.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

using testing::HasSubstr;

class Driving : public EngineTest {
 protected:
  Driving() {
    // One Item lies behind the shop and twenty in its list, so 21 controls share the name. The
    // list shows about three at a time, and Cover starts hidden.
    AddFile("templates/trial/Screens.xml", R"(
      <Node stretch="both">
        <Button name="Item" at="400 0" size="100"/>
        <Node name="Shop" stretch="both">
          <Blocker stretch="both"/>
          <Text name="Title" text="Hero's shop" at="0 300"/>
          <ScrollList size="200 300">
            <Column fit="true"><Repeat count="20"><Button name="Item" tag="$i" size="100"/></Repeat></Column>
          </ScrollList>
        </Node>
        <Node name="Cover" stretch="both" active="false"><Blocker name="Shade" stretch="both"/></Node>
      </Node>)");
    screens = &Show("trial/Screens");
    // Records the tag at the moment of the tap, which tells the list's items apart.
    for (Button* button : screens->GetAllInChildren<Button>())
      button->onClick = [this, button] { tapped.push_back(button->GetNode().tag); };
  }

  std::string FailureOf(std::string_view script) {
    try {
      Play(script);
    } catch (const DriverError& error) {
      return error.what();
    }
    return "none";
  }

  Ref<Node> screens;
  std::vector<std::string> tapped;
};

TEST_F(Driving, CountsTheFrontScreenFirstAndScrollsToAControl) {
  // Counting starts at 0 with the frontmost control, so a bare "tap Item" takes the list's first
  // item and not the button behind the shop. Item 17 must be scrolled into view and item 2 back
  // again. A quote inside a word does not end the quoted text.
  Play("until Shop\ntap Item\ntap Item 17  # Far down.\ntap Item 2\nexpect text Title 'Hero's shop'");
  EXPECT_THAT(tapped, testing::ElementsAre("0", "17", "2"));
}

TEST_F(Driving, FailsWithTheLineAndWhatWasOnScreen) {
  // With the cover up, taps land on Shade. The shop still counts as shown for "expect hidden", yet
  // "until Shop" fails.
  screens->Find("Cover")->SetActive(true);
  const std::pair<const char*, const char*> cases[] = {
      {"\ntap Item", "script:2: tap Item: a touch on"},
      {"tap Item", "Cover/Shade"},
      {"tap Item 21", "there are 21 controls"},
      {"until Shop", "texts: 'Hero's shop'"},
      {"expect hidden Shop", "Shop is shown"},
      {"expect shown Nothing", "Nothing is not shown"},
      {"expect text Title 'Other'", "not 'Other'"},
      {"expect pref Absent 0", "no preference"},
      {"pref Late 1", "not running"},
      {"wait soon", "not a number"},
      {"hold Item", "hold NAME SECONDS"},
      {"dance", "unknown verb"},
  };
  for (const auto& [script, message] : cases) EXPECT_THAT(FailureOf(script), HasSubstr(message)) << script;
  EXPECT_THAT(tapped, testing::IsEmpty());

  // A logged error fails the next script, even one that merely waits.
  LogError("something broke");
  EXPECT_THAT(FailureOf("wait 0.1"), HasSubstr("something broke"));
}

using WalkingHome = GameTest;

// The question before leaving must not be answered yes, and the cards of a reward are turned until it can be closed.
TEST_F(WalkingHome, StaysInTheGameAndTurnsTheRewardCards) {
  BootToMenu();
  Back();
  Until("ExitGameDialog");
  Home();
  ASSERT_TRUE(IsRunning());
  // Going home has closed the question, and the game still runs, so it was not answered yes.
  ExpectHidden("ExitGameDialog");

  DataManager::I().AddDiamond(450, "cheat");
  ViewManager::SwitchView(ViewIndex::CasinoView);
  Tap("SpinByGem");
  Until("PopupShowReward");
  Home();
  ExpectHidden("PopupShowReward");
}

// While the phone is put away, an advert on screen neither counts down nor is watched: it waits for the player.
TEST_F(WalkingHome, AnAdvertWaitsForAPhoneThatIsPutAway) {
  BootToBareMenu();
  std::vector<bool> watched;
  AdsManager::Instance().ShowRewardBasedVideo("Casino", [&](bool done) { watched.push_back(done); });
  Send({.kind = platform::InputEvent::Kind::Pause});
  Step(10);
  EXPECT_TRUE(IsShown("AdvertScreen"));
  Send({.kind = platform::InputEvent::Kind::Resume});
  Step();
  // The callback has run once, with true, by the step after the phone is taken up again.
  EXPECT_THAT(watched, testing::ElementsAre(true));
}

using ContentCheck = GameTest;

TEST_F(ContentCheck, ReportsEveryBrokenFile) {
  AddFile("templates/trial/A.xml", R"(<Image sprite="no/such"/>)");
  AddFile("templates/trial/B.xml", R"(<Node colour="red"/>)");
  AddFile("audio/noise.ogg", "noise");
  // A superset is asked for, so reports about other files do not matter. One broken file must not
  // hide the others.
  EXPECT_THAT(CheckContent(*this),
              testing::IsSupersetOf({HasSubstr("no/such"), HasSubstr("colour"), HasSubstr("noise")}));
}

}  // namespace
}  // namespace ember
