/*
 * Builds small screens from XML and works them with simulated touches, drags and waits. `ShowXml`
 * hooks up the buttons so that clicks add their names to one string, which shows both what was
 * clicked and in which order.
 */
#include "engine/ui/button.h"
#include "engine/ui/carousel.h"
#include "engine/ui/clip_animation.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Kind = platform::InputEvent::Kind;

class Toolkit : public EngineTest {
 protected:
  // Every button in it notes its name when clicked.
  Node& ShowXml(std::string_view xml) {
    AddFile("templates/test/Screen.xml", xml);
    Node& screen = Show("test/Screen");
    for (Button* button : screen.GetAllInChildren<Button>())
      button->onClick = [this, button] { clicks += button->GetNode().name; };
    Step();
    return screen;
  }

  std::string clicks;
};

TEST_F(Toolkit, TheFrontMostControlGetsTheTouchAndSmallOnesGetNearMisses) {
  Node& screen = ShowXml(R"(<Node stretch="both">
    <Button name="a" size="200" order="1"/> <Button name="b" size="400"/>
    <Button name="c" size="20" anchor="top-left" at="100 -100"/>
    <Blocker stretch="both" order="2" active="false"/></Node>)");
  // At the centre a lies in front of b through its order; 150 is outside a's half width of 100 but
  // inside b's 200. The last two points are 10 apart and must click c just once, as the limit of
  // its touch area runs between them.
  for (const Vec2& point : {Vec2{0}, Vec2{150, 0}, Vec2{-500, 260}, Vec2{-490, 260}}) TapAt(point);
  EXPECT_EQ(clicks, "abc");

  SendTouch(Kind::TouchDown, {0, 0});
  Step();
  screen.Find("Blocker")->SetActive(true);
  SendTouch(Kind::TouchUp, {0, 0});
  Step();
  EXPECT_EQ(clicks, "abc") << "a button that was covered while held must not act";
}

TEST_F(Toolkit, DraggingAListScrollsItInsteadOfClickingAndStopsAtItsEnd) {
  Node& screen = ShowXml(R"(<ScrollList size="300 200"><Column fit="true" spacing="10">
    <Repeat count="5"><Button name="$i" size="300 100"/></Repeat></Column></ScrollList>)");
  // Five items of 100 and four gaps of 10 make 540. The window shows 200 of it, so scrolling ends
  // at 340, although the finger travels 380.
  Drag({0, -80}, {0, 300});
  Wait(2);
  EXPECT_EQ(screen.Get<ScrollList>()->Offset(), 340);
  // At the end the last item, named 4, spans -100 to 0. The point at 160 lies on item 2, but the
  // window stops at 100.
  TapAt({0, -50});
  TapAt({0, 160});  // On an item, but outside the window.
  EXPECT_EQ(clicks, "4");
}

TEST_F(Toolkit, ACarouselRestsWithTheSelectedItemInTheMiddle) {
  auto& carousel = *ShowXml(R"(<Carousel size="900 300"><Row fit="true">
    <Repeat count="4"><Node size="300"/></Repeat></Row></Carousel>)")
                        .Get<Carousel>();
  std::vector<int> selections;
  carousel.onSelectionChanged.Subscribe(&carousel, [&](int index) { selections.push_back(index); });

  Drag({100, 0}, {-120, 0}, 1);
  Wait(1);
  EXPECT_EQ(carousel.Item(1)->WorldPosition().x, 0);
  // There is no item 9, so the carousel goes to the last one, 3.
  carousel.ScrollTo(9);
  Wait(1);
  EXPECT_EQ(carousel.Item(3)->WorldPosition().x, 0);
  EXPECT_THAT(selections, testing::ElementsAre(1, 3));
}

TEST_F(Toolkit, ClipsInterpolateStaggerAndFinishWhenCutShort) {
  Node& screen = ShowXml(R"(<Node><Node name="Star" at="5 0"/><Node name="Star"/>
    <clip name="In"><track node="Star" stagger="1" offset="0: 0 100, 1: 0 0"/></clip>
    <clip name="Out"><track alpha="0: 1, 1: 0"/></clip></Node>)");
  auto& clips = *screen.Get<ClipAnimation>();
  clips.Play("In");
  // Half a second in, the first Star is halfway from 100 to 0, while the stagger of 1 still holds
  // the second at its first key.
  Step(30);
  EXPECT_NEAR(screen.Child(0).position.y, 50, 0.01);
  EXPECT_EQ(screen.Child(1).position.y, 100);
  // Starting another clip takes the first to its end values, even for the Star that had not begun
  // to move. Offsets add to the resting place, hence (5, 0).
  clips.Play("Out");
  EXPECT_EQ(screen.Child(0).position, Vec2(5, 0));
  EXPECT_EQ(screen.Child(1).position, Vec2(0, 0));
}

}  // namespace
}  // namespace ember
