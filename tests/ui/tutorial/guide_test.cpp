/*
 * Shows a guide over a screen of two buttons and checks which taps get through to them. A click
 * that arrives adds the button's name to a shared string and moves the guide on, so the string
 * tells the order of the accepted taps.
 */
#include "engine/ui/button.h"
#include "support/game_test.h"
#include "ui/tutorial/tutorial_view1.h"

namespace ember {
namespace {

class Guides : public GameTest {
 protected:
  // A screen with the buttons a and b, which its guide points at in turn.
  TutorialView1& ShowGuide() {
    AddFile("templates/test/Guided.xml", R"(<Node stretch="both">
      <TextButton name="a" at="-300 0"/> <TextButton name="b" at="300 0"/>
      <Guide viewname="guide"><step node="a" key="Kit.Free" delay="0.5"/><step node="b" key="Kit.Free"/></Guide>
    </Node>)");
    LaunchWithoutScene();
    Node& screen = Show("test/Guided");
    auto* guide = screen.GetInChildren<TutorialView1>();
    for (Button* button : screen.GetAllInChildren<Button>()) {
      button->onClick = [=, this] {
        clicks += button->GetNode().name;
        guide->OnNextTutorial();
      };
    }
    guide->OnShow();
    // The pref still goes from 1 to 2, not 3, so a repeated call must not count as another
    // showing.
    guide->OnShow();  // Screens ask more than once.
    Wait(1);
    return *guide;
  }

  std::string clicks;
};

TEST_F(Guides, OnlyTheElementPointedAtCanBeUsedAndTheGuideNeverReturns) {
  SetPref("guide", 1);
  TutorialView1& guide = ShowGuide();
  ExpectPref("guide", 2);
  // The guide points at a, so this tap on b must be lost; otherwise the clicks would begin with b.
  TapAt({300, 0});
  Tap("a");
  Wait(0.5f);
  TapAt({-300, 0});
  Tap("b");
  Wait(0.5f);
  EXPECT_EQ(clicks, "ab");
  EXPECT_FALSE(guide.isTutorialRunning());
  guide.OnShow();
  EXPECT_FALSE(guide.IsActive());
}

TEST_F(Guides, TapsBesideTheElementGetAWaitingPlayerOut) {
  SetPref("guide", 1);
  const TutorialView1& guide = ShowGuide();
  for (int step = 0; step < 2; ++step) {
    // The first step also has its delay of 0.5 to sit out.
    Wait(3);
    ASSERT_TRUE(guide.isTutorialRunning());
    TapAt({0, 300});
  }
  Wait(0.5f);
  EXPECT_FALSE(guide.isTutorialRunning());
}

}  // namespace
}  // namespace ember
